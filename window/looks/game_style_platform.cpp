// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/looks/game_style.h"

namespace velmoth {

// Qt's default on Linux is Fusion already; a platform theme or -style chosen by the player
// stands.
void use_game_style() {}

}  // namespace velmoth
