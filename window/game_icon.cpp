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
        // The pixmap shares the pixels where they lie in the program: nothing is decoded, and
        // nothing converted, as a pixmap would convert them to premultiplied for painting and
        // the window back again for the window manager, twice at start.
        const QImage image(reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    return icon;
}

}  // namespace velmoth
