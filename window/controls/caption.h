// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

namespace velmoth {

// A label whose caption, where the 12-pixel font runs wider than the label the layout gives it,
// is drawn condensed to the label's width instead of clipped, down to half width. It is drawn
// with its own glyphs scaled, not in a condensed font: each stretch of a font is a font engine
// of its own, and making one costs half a millisecond or more at start. A caption has no cursor
// or selection to follow the drawing, unlike a box, which condenses its font instead.
class Caption : public QLabel {
    Q_OBJECT

  public:
    Caption(const QString& text, QWidget* parent);

    // The factor by which the caption is drawn narrower: 1 where it fits, at least 0.5.
    qreal horizontal_scale() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmoth
