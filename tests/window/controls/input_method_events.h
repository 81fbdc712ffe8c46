// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QTextCharFormat>

// A composition as fcitx5 and ibus send it: the text, the cursor at its end, and a format
// over the whole of it.
inline void compose(QWidget* box, const QString& text,
                    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::DashUnderline) {
    QTextCharFormat format;
    format.setUnderlineStyle(underline);
    const auto length = static_cast<int>(text.size());
    QInputMethodEvent event(text, {{QInputMethodEvent::Cursor, length, 1, {}},
                                   {QInputMethodEvent::TextFormat, 0, length,
                                    QVariant::fromValue<QTextFormat>(format)}});
    QApplication::sendEvent(box, &event);
}

// The input method's commit of `text`, the composition ended.
inline void commit(QWidget* box, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}
