// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace velmoth {

// The game's icon at 48, 128 and 256 pixels: the pictures that are installed into the hicolor
// theme for the desktop entry, built into the program through Qt's resource system, so that a
// program run from its build tree or unpacked anywhere has its icon too. Needs a
// QGuiApplication.
QIcon game_icon();

}  // namespace velmoth
