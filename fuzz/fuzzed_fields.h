// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rules/rules.h"

namespace velmoth {

// A fuzz input is the texts of the fields in the order of Field, each ended by the byte
// 0x1F; bytes after the last text are the clicks. Missing texts keep a new game's text.
struct FuzzedGame {
    GameFields fields;
    std::string_view clicks;
};

inline FuzzedGame fuzzed_game(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    FuzzedGame game;
    for (std::size_t i = 0; i < field_count; ++i) {
        const std::size_t end = input.find('\x1F');
        if (end == std::string_view::npos)
            break;
        game.fields.set_text(static_cast<Field>(i), std::string(input.substr(0, end)));
        input.remove_prefix(end + 1);
    }
    game.clicks = input;
    return game;
}

}  // namespace velmoth
