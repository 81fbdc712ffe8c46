// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

namespace velmoth {

// Gives the application the style the layout was drawn for, where the platform's own does not
// fit it: on Windows, whose own style (windowsvista) draws a 12-pixel line taller than the
// layout's boxes hold, Fusion, which draws the window as on Linux; elsewhere the platform's
// choice stands (Fusion, unless a platform theme or -style picks another). Call it once the
// QApplication exists.
void use_game_style();

}  // namespace velmoth
