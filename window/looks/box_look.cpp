// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/looks/box_look.h"

#include "window/looks/contrast.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace velmoth {
namespace {

// WCAG 2.1: text 4.5:1 against its background, what identifies a control 3:1 against its
// surroundings.
constexpr double text_contrast = 4.5;
constexpr double boundary_contrast = 3.0;

}  // namespace

void follow_read_only_look(QWidget& box) {
    // Only the base colour is set; every other role still comes from the window.
    QPalette base_only;
    base_only.setResolveMask(0);
    bool changed = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor window = box.palette().color(group, QPalette::Window);
        changed = changed || box.palette().color(group, QPalette::Base) != window;
        base_only.setColor(group, QPalette::Base, window);
    }
    if (changed)
        box.setPalette(base_only);
}

void follow_editable_look(QWidget& box) {
    // The theme's colours come from the window; the box's own text colour may be one set here.
    const QPalette theme =
        box.parentWidget() != nullptr ? box.parentWidget()->palette() : box.palette();
    QPalette text_only;
    text_only.setResolveMask(0);
    bool changed = false;
    // A disabled box may look dim, as WCAG allows; the level box is never disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor fill = box.palette().color(group, QPalette::Base);
        QColor text = theme.color(group, QPalette::Text);
        if (contrast_ratio(text, fill) < text_contrast)
            text = first_to_stand_out(text, extreme_against(fill), fill, text_contrast);
        changed = changed || box.palette().color(group, QPalette::Text) != text;
        text_only.setColor(group, QPalette::Text, text);
    }
    if (changed)
        box.setPalette(text_only);
}

void draw_editable_boundary(QWidget& box) {
    QPainter painter(&box);
    painter.setPen(
        editable_boundary(box.palette(), box.palette().currentColorGroup(), box.hasFocus()));
    painter.drawRect(box.rect().adjusted(0, 0, -1, -1));
}

QColor editable_boundary(const QPalette& palette, QPalette::ColorGroup group, bool focused) {
    const QColor window = palette.color(group, QPalette::Window);
    if (focused) {
        return first_to_stand_out(palette.color(group, QPalette::Highlight),
                                  extreme_against(window), window, boundary_contrast);
    }
    const QColor text = palette.color(group, QPalette::WindowText);
    const QColor towards =
        contrast_ratio(text, window) >= boundary_contrast ? text : extreme_against(window);
    return first_to_stand_out(window, towards, window, boundary_contrast);
}

}  // namespace velmoth
