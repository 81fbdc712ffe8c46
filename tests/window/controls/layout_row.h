// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>
#include <algorithm>
#include <string_view>

#include "window/game_window/layout_table.h"

// A control's row of the window's layout, so that a control tested alone has the size and
// flags the window gives it. The name must be in the table.
inline const velmoth::ControlRow& layout_row(std::string_view name) {
    return *std::ranges::find(velmoth::layout_table, name, &velmoth::ControlRow::name);
}

inline QSize size_in_window(const velmoth::ControlRow& row) {
    return {row.width / velmoth::twips_per_pixel, row.height / velmoth::twips_per_pixel};
}
