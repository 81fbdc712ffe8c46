// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace velmoth {

// The game's icon at 48, 128 and 256 pixels: the pictures that are installed into the hicolor
// theme for the desktop entry, built into the program. Neither an image decoder nor the icon
// theme is asked at start: decoding loads every image-format plugin, and the theme's index is
// parsed on each lookup. Needs a QGuiApplication.
QIcon game_icon();

}  // namespace velmoth
