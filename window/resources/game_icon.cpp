// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/resources/game_icon.h"

#include <QImage>
#include <QPixmap>

namespace velmoth {

// Not QIcon::fromTheme, though the .deb installs these pictures into the hicolor theme: the
// theme's lookup at start took 5 to 12 ms here (its index read and its folders searched), the
// resources under 1 ms; and a game run from its build tree would show whatever
// an installed copy left there. Where a desktop draws a program's icon from the theme (launchers,
// task bars, Wayland compositors) it finds it by the desktop file name all the same.
QIcon game_icon() {
    QIcon icon;
    for (const int size : {48, 128, 256}) {
        const QImage image(QStringLiteral(":/icons/io.github.velmoth-%1.png").arg(size));
        // The PNGs' own pixels, not premultiplied: what X11 window managers are sent
        // (_NET_WM_ICON). Left to itself a pixmap would premultiply them for painting, and the
        // window convert them back, half-transparent pixels rounded, for the window manager.
        icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    return icon;
}

}  // namespace velmoth
