// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>

namespace velmoth {

// One of the game's icon pictures, decoded when the program was built.
struct IconPixels {
    int size;  // pixels, width and height
    // size * size pixels, row by row, each 0xAARRGGBB as the PNG holds it, the colour not
    // premultiplied by alpha: QImage's Format_ARGB32, which is what X11 window managers are
    // sent (_NET_WM_ICON), so that the window sends them without a conversion.
    const std::uint32_t* argb;
};

// The committed PNGs of data/icons, smallest first.
std::span<const IconPixels> built_in_icon_pixels();

}  // namespace velmoth
