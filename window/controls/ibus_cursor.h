// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QStringView>
#include <QVersionNumber>

class QWidget;

namespace velmoth {

// Qt 6.4's ibus input context tells ibus where the cursor is in Qt's own pixels, which ibus takes
// for the X server's: under QT_SCALE_FACTOR=2 the candidate list opened at half the level box's
// place on the screen, over 勝ち and 負け. Qt 6.8 converts the rectangle itself. Qt 6.5 to 6.7 were
// not tried, and the box leaves their answers as Qt makes them.

// Whether Qt `qt` hands ibus the cursor's rectangle in its own pixels: the ibus input context
// (QT_IM_MODULE, which Qt 6.4 reads alone to choose it) on X11, before Qt 6.5.
bool ibus_takes_qt_pixels(QStringView platform, QStringView input_method, const QVersionNumber& qt);
// The same for the running Qt.
bool ibus_takes_qt_pixels();

// `cursor`, in `box`'s coordinates, as the box answers it so that the rectangle Qt 6.4 hands ibus
// (the answer mapped to the screen in Qt's pixels) is the cursor's in the X server's pixels.
QRect cursor_for_ibus(const QWidget& box, const QRect& cursor);

}  // namespace velmoth
