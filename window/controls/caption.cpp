// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/controls/caption.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace velmoth {
namespace {

// Below half width the characters run together.
constexpr qreal narrowest_scale = 0.5;

}  // namespace

Caption::Caption(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
}

qreal Caption::horizontal_scale() const {
    // Measured unrounded: a caption that overruns its label by a fraction of a pixel would lose
    // that much of its last character.
    const qreal natural = QFontMetricsF(font()).horizontalAdvance(text());
    const int room = contentsRect().width();
    if (natural <= room)
        return 1;
    return std::max(narrowest_scale, room / natural);
}

void Caption::paintEvent(QPaintEvent* event) {
    const qreal scale = horizontal_scale();
    if (scale == 1) {
        QLabel::paintEvent(event);
        return;
    }
    // What QLabel draws for a plain caption, in a label as much wider as the drawing is narrower.
    QPainter painter(this);
    painter.scale(scale, 1);
    const QRect area = contentsRect();
    const QRectF unscaled(area.left() / scale, area.top(), area.width() / scale, area.height());
    style()->drawItemText(&painter, unscaled.toAlignedRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
}

}  // namespace velmoth
