// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velmoth {

// The value fields, named after the window's text boxes that show them.
enum class Field {
    main,
    hp,
    atk,
    def,
    stp,
    hp_n,
    m_hp,
    m_atk,
    m_def,
    m_stp,
    win,
    lose,
    sw,
    battle_s
};

inline constexpr std::size_t field_count = 14;

std::string_view field_name(Field field);
std::optional<Field> field_named(std::string_view name);

// The whole game state: one UTF-8 text per field, nothing cached as a number.
class GameFields {
  public:
    GameFields();  // the texts of a new game

    const std::string& text(Field field) const { return texts_[static_cast<std::size_t>(field)]; }
    void set_text(Field field, std::string text) {
        texts_[static_cast<std::size_t>(field)] = std::move(text);
    }

    friend bool operator==(const GameFields&, const GameFields&) = default;

  private:
    std::array<std::string, field_count> texts_;
};

}  // namespace velmoth
