// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/controls/hint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace velmoth {

Hint::Hint(QWidget* window)
    : QWidget(window, Qt::ToolTip | Qt::WindowTransparentForInput | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("hint"));
}

int Hint::margin() const {
    return style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this) + 1;
}

void Hint::show_above(QWidget* control, const QString& text) {
    text_ = text;
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.horizontalAdvance(text_) + 2 * margin(), metrics.height() + 2 * margin());
    move(control->mapToGlobal(QPoint(0, -height())));
    show();
    raise();
    update();
    // Installed while the key or click that showed it is handled: it sees only the next.
    qApp->installEventFilter(this);
}

void Hint::dismiss() {
    qApp->removeEventFilter(this);
    hide();
}

bool Hint::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            // Shift, Ctrl, Alt and the locks alone are not yet a key the player typed.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key < Qt::Key_Shift || key > Qt::Key_ScrollLock) && key != Qt::Key_AltGr)
                dismiss();
            break;
        }
        // What an input method composes or commits comes from keys it took for itself.
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            dismiss();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void Hint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelTipLabel, &frame, &painter, this);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawText(rect().marginsRemoved(QMargins(margin(), margin(), margin(), margin())),
                     Qt::AlignCenter | Qt::TextSingleLine, text_);
}

}  // namespace velmoth
