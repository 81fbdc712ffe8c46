// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace velmoth {

// The game's icon from the icon theme where it is installed, else the copy built into the
// program, so that a game started from its build tree has its icon too.
QIcon game_icon();

}  // namespace velmoth
