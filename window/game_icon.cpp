// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/game_icon.h"

#include <QImage>
#include <QPixmap>

#include "window/icon_pixels.h"

namespace velmoth {

QIcon game_icon() {
    QIcon icon;
    for (const IconPixels& pixels : built_in_icon_pixels()) {
        // The pixmap shares the pixels where they lie in the program: nothing is decoded or
        // converted. Left to itself a pixmap would premultiply them for painting, and the window
        // convert them back for the window manager each of the two times Qt sets the icon.
        const QImage image(reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    return icon;
}

}  // namespace velmoth
