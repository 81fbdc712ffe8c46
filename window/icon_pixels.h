// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>

namespace velmoth {

// One of the game's icon pictures, decoded when the program was built.
struct IconPixels {
    int size;  // pixels, width and height
    // size * size pixels, row by row, each 0xAARRGGBB with the colour premultiplied by alpha:
    // QImage's Format_ARGB32_Premultiplied, which a QPixmap keeps without a conversion.
    const std::uint32_t* argb;
};

// The committed PNGs of data/icons, smallest first.
std::span<const IconPixels> built_in_icon_pixels();

}  // namespace velmoth
