// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "rules/fields.h"

#include <algorithm>

namespace velmoth {
namespace {

// Keeps one table that ties every field to its name and its new-game text, and derives the lookups
// in both directions from it. Going from field to name indexes the table by enum value, which
// works only while the rows follow the enum; a check at compile time enforces that. The
// constructor of GameFields fills its texts from the same rows.
struct FieldRow {
    Field field;
    std::string_view name;
    std::string_view initial_text;
};

// clang-format off
constexpr std::array<FieldRow, field_count> field_table{{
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
}};
// clang-format on

constexpr bool rows_follow_enum() {
    for (std::size_t i = 0; i < field_table.size(); ++i) {
        if (static_cast<std::size_t>(field_table[i].field) != i)
            return false;
    }
    return true;
}
static_assert(rows_follow_enum(), "field_table rows must be in the order of Field");

}  // namespace

std::string_view field_name(Field field) {
    return field_table[static_cast<std::size_t>(field)].name;
}

// Compares names exactly, case included, by a linear search; a name that no row has gives nullopt,
// not an error.
std::optional<Field> field_named(std::string_view name) {
    const auto row = std::ranges::find(field_table, name, &FieldRow::name);
    if (row == field_table.end())
        return std::nullopt;
    return row->field;
}

GameFields::GameFields() {
    for (const FieldRow& row : field_table)
        set_text(row.field, std::string(row.initial_text));
}

}  // namespace velmoth
