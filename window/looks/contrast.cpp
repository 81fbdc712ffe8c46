// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/looks/contrast.h"

#include <algorithm>
#include <cmath>

namespace velmoth {
namespace {

// The colour a `share` (0 to 1) of the way from `from` to `to`, in the 8 bits a channel is drawn
// with: a colour found at 4.5:1 between them can be drawn as one below it (#777777 on white).
QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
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
