// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/game_window/window_size.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>

namespace velmoth {

void hold_layout_size(QWidget& window, QSize layout) {
    // Qt's Wayland plugins are "wayland" and its variants, "wayland-egl" among them.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window.setMinimumSize(layout);
        window.resize(layout);
    } else {
        window.setFixedSize(layout);
    }
}

QPoint layout_origin(QSize window, QSize layout) {
    return {std::max(0, (window.width() - layout.width()) / 2),
            std::max(0, (window.height() - layout.height()) / 2)};
}

}  // namespace velmoth
