// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QInputMethodEvent>
#include <QList>
#include <QString>
#include <QTextCharFormat>

namespace velmoth {

// An input method's composition (preedit), which QLineEdit draws at the cursor but keeps out of
// its text; empty when none is open. Every move of the cursor commits it, so it stands at the
// cursor.
struct Composition {
    // A stretch of the composition that the input method asks to be underlined.
    struct Underline {
        int start;  // in the composition
        int length;
        QTextCharFormat::UnderlineStyle style;
        QColor colour;  // invalid: the text's
    };

    QString text;
    int cursor = 0;  // where the input method puts the cursor in it
    QList<Underline> underlines;

    bool is_open() const { return !text.isEmpty(); }
};

// The composition an input method's event leaves open, with the underlines it asks for; the
// cursor at its end unless the event places it.
Composition composition_of(const QInputMethodEvent& event);

// The event's attributes with no underline: the box is lower than the font's line, so the
// underline would fall below the room QLineEdit draws in, and the box draws it inside itself.
QList<QInputMethodEvent::Attribute> attributes_without_underlines(const QInputMethodEvent& event);

// `text` as drawn with `composition` open at `cursor`.
QString drawn_text(const QString& text, int cursor, const Composition& composition);

// The pen an underline of `style` is drawn with: dashes and dots as asked, any other solid,
// as a wave needs rows the box does not have below its text.
Qt::PenStyle underline_pen_style(QTextCharFormat::UnderlineStyle style);

}  // namespace velmoth
