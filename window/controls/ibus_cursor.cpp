// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/controls/ibus_cursor.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace velmoth {

bool ibus_takes_qt_pixels(QStringView platform, QStringView input_method,
                          const QVersionNumber& qt) {
    return platform == u"xcb" && input_method == u"ibus" && qt < QVersionNumber(6, 5);
}

bool ibus_takes_qt_pixels() {
    static const bool takes =
        ibus_takes_qt_pixels(QGuiApplication::platformName(), qEnvironmentVariable("QT_IM_MODULE"),
                             QLibraryInfo::version());
    return takes;
}

QRect cursor_for_ibus(const QWidget& box, const QRect& cursor) {
    const QWindow* window = box.window()->windowHandle();
    if (window == nullptr || window->screen() == nullptr)
        return cursor;
    // X11 pixels run from the screen's corner, where Qt's stand too, scaled by the window's ratio.
    const qreal scale = window->devicePixelRatio();
    const QPoint corner = window->screen()->geometry().topLeft();
    const QPoint on_screen = box.mapToGlobal(cursor.topLeft());
    const QPoint in_x11_pixels = (on_screen - corner) * scale + corner;
    return {cursor.topLeft() + in_x11_pixels - on_screen, (QSizeF(cursor.size()) * scale).toSize()};
}

}  // namespace velmoth
