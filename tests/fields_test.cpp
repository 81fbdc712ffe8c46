// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "rules/rules.h"

namespace velmoth {
namespace {

// What a new game holds is checked where the window shows it (tests/window/game_window/layout_table_test.cpp).
TEST(GameFields, EachFieldIsFoundByItsName) {
    for (std::size_t i = 0; i < field_count; ++i) {
        const auto field = static_cast<Field>(i);
        EXPECT_EQ(field_named(field_name(field)), field) << field_name(field);
    }
}

TEST(GameFields, UnknownNamesAreNoFields) {
    for (const char* name : {"", "HP", "Label1", "kougeki", "hp "}) {
        EXPECT_EQ(field_named(name), std::nullopt) << name;
    }
}

TEST(GameFields, SetTextChangesOnlyItsField) {
    GameFields fields;
    fields.set_text(Field::battle_s, "数値");
    const GameFields new_game;
    for (std::size_t i = 0; i < field_count; ++i) {
        const auto field = static_cast<Field>(i);
        EXPECT_EQ(fields.text(field), field == Field::battle_s ? "数値" : new_game.text(field))
            << field_name(field);
    }
    EXPECT_NE(fields, new_game);
}

}  // namespace
}  // namespace velmoth
