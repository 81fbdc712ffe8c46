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

// The value fields, named after the window's text boxes that show them. The game's short names
// are explained here once; code, tests and documents call each by the one name given after it
// (in Japanese, what the window and a screen reader say). The prefix `m_` marks the opponent's
// fields, the suffix `_n` the player's current value.
// clang-format off
enum class Field {
    main,     // the title line, タイトル行: "Velmoth ver1.00", then every refusal of flight
    hp,       // the player's maximum HP, 最大HP
    atk,      // the player's attack, 攻撃力
    def,      // the player's defense, 防御力
    stp,      // the status points, ステータスポイント: the player's unspent points
    hp_n,     // the current HP, プレーヤーのHP: refilled from hp at each setup, spent in the fight
    m_hp,     // the opponent's HP, 相手のHP: what is left of it
    m_atk,    // the opponent's attack, 相手の攻撃
    m_def,    // the opponent's defense, 相手の防御
    m_stp,    // the opponent's points, 相手のポイント: the reward for beating it
    win,      // the wins, 勝ち
    lose,     // the losses, 負け
    sw,       // the battle flag, 戦闘フラグ: "1" while an opponent waits, else "0"; never shown
    battle_s  // the level box, 数値指定で戦う: the opponent's level, the one field typed into
};
// clang-format on
// The buttons are named after the fields (window/game_window/layout_table.h): `battle_s_ok` is
// "ok", which sets up the opponent of the level box; the point buttons `hp_p`, `hp_10p` and
// `hp_100p` (and those of atk and def) spend 1, 100 and 100000 points; `kougeki` (攻撃, attack)
// fights and `nigeru` (逃げる, flee) is refused, their names the Japanese verbs in Latin
// letters. Labels and lines are only numbered (`Label1`, `Line1`).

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
