// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/box_look.h"

#include <QPainter>
#include <QPalette>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace velmoth {
namespace {

// A tooltip shows at most this many characters of a text, then an ellipsis.
constexpr qsizetype tooltip_length = 200;

// WCAG 2.1: text 4.5:1 against its background, what identifies a control 3:1 against its
// surroundings.
constexpr double text_contrast = 4.5;
constexpr double boundary_contrast = 3.0;

// The colour a `share` (0 to 1) of the way from `from` to `to`.
QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
                            static_cast<float>(channel(from.greenF(), to.greenF())),
                            static_cast<float>(channel(from.blueF(), to.blueF())));
}

// The colour nearest `from` on the way to `to` that stands `ratio` against `background`, in
// steps of a hundredth; `to` where none does before it.
QColor first_to_stand_out(const QColor& from, const QColor& to, const QColor& background,
                          double ratio) {
    for (int step = 0; step < 100; ++step) {
        const QColor colour = mixed(from, to, step / 100.0);
        if (contrast_ratio(colour, background) >= ratio)
            return colour;
    }
    return to;
}

// Black or white, whichever stands out more against `background`.
QColor extreme_against(const QColor& background) {
    return contrast_ratio(Qt::black, background) >= contrast_ratio(Qt::white, background)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

double relative_luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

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

double contrast_ratio(const QColor& one, const QColor& other) {
    const double lighter = std::max(relative_luminance(one), relative_luminance(other));
    const double darker = std::min(relative_luminance(one), relative_luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

QString tooltip_for(const QString& text) {
    QString tip = text.left(tooltip_length);
    if (tip.size() < text.size())
        tip += QStringLiteral("…");
    // A tooltip that looks like markup is drawn as markup; a typed "<b>" must show as typed.
    if (Qt::mightBeRichText(tip))
        tip = Qt::convertFromPlainText(tip, Qt::WhiteSpaceNoWrap);
    return tip;
}

}  // namespace velmoth
