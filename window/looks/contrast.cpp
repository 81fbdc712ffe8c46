// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/looks/contrast.h"

#include <algorithm>
#include <cmath>

namespace velmoth {
namespace {

// The colour a `share` (0 to 1) of the way from `from` to `to`.
QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
                            static_cast<float>(channel(from.greenF(), to.greenF())),
                            static_cast<float>(channel(from.blueF(), to.blueF())));
}

double relative_luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

double contrast_ratio(const QColor& one, const QColor& other) {
    const double lighter = std::max(relative_luminance(one), relative_luminance(other));
    const double darker = std::min(relative_luminance(one), relative_luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor first_to_stand_out(const QColor& from, const QColor& to, const QColor& background,
                          double ratio) {
    for (int step = 0; step < 100; ++step) {
        const QColor colour = mixed(from, to, step / 100.0);
        if (contrast_ratio(colour, background) >= ratio)
            return colour;
    }
    return to;
}

QColor extreme_against(const QColor& background) {
    return contrast_ratio(Qt::black, background) >= contrast_ratio(Qt::white, background)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

}  // namespace velmoth
