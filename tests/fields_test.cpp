// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "rules/rules.h"

namespace velmoth {
namespace {

struct InitialText {
    Field field;
    const char* name;
    const char* text;
};

// clang-format off
constexpr InitialText initial_texts[] = {
    {Field::main,     "main",     "Velmoth ver1.00"},
    {Field::hp,       "hp",       "100"},
    {Field::atk,      "atk",      "10"},
    {Field::def,      "def",      "10"},
    {Field::stp,      "stp",      "10"},
    {Field::hp_n,     "hp_n",     "0"},
    {Field::m_hp,     "m_hp",     "0"},
    {Field::m_atk,    "m_atk",    "0"},
    {Field::m_def,    "m_def",    "0"},
    {Field::m_stp,    "m_stp",    "0"},
    {Field::win,      "win",      "0"},
    {Field::lose,     "lose",     "0"},
    {Field::sw,       "sw",       "0"},
    {Field::battle_s, "battle_s", ""},
};
// clang-format on

TEST(GameFields, StartsWithTheTextsOfANewGameUnderTheBoxNames) {
    const GameFields fields;
    for (const InitialText& row : initial_texts) {
        EXPECT_EQ(fields.text(row.field), row.text) << row.name;
        EXPECT_EQ(field_name(row.field), row.name);
        EXPECT_EQ(field_named(row.name), row.field);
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
    EXPECT_EQ(fields.text(Field::battle_s), "数値");
    GameFields expected;
    expected.set_text(Field::battle_s, "数値");
    EXPECT_EQ(fields, expected);
    EXPECT_NE(fields, GameFields{});
}

}  // namespace
}  // namespace velmoth
