// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "rules/rules.h"

namespace velmoth {
namespace {

using Texts = std::initializer_list<std::pair<Field, const char*>>;

// Begins with a new game and overwrites only the listed fields, so a case that leaves out hp, atk
// or stp runs with 100, 10 and 10. Later pairs win if a field is listed twice.
GameFields fields_with(Texts texts) {
    GameFields fields;
    for (const auto& [field, text] : texts)
        fields.set_text(field, text);
    return fields;
}

// Looks at the listed fields only; a field a case leaves out may hold anything. The texts are
// compared, not their values, so "96.0" would not pass for "96".
void expect_texts(const GameFields& fields, Texts texts) {
    for (const auto& [field, text] : texts) {
        // The field name in the message matters because one case checks several fields and a
        // mismatch does not stop the loop.
        EXPECT_EQ(fields.text(field), text) << "field " << field_name(field);
    }
}

// A level as typed and the four opponent texts it must produce: 20, 6, 5 and 1 times the square of
// the level. Level 3 gives 9, hence 180, 54, 45 and 9; the square also makes -3 the same opponent
// as 3.
struct SetupCase {
    const char* level;
    const char* m_hp;
    const char* m_atk;
    const char* m_def;
    const char* m_stp;
};

// clang-format off
constexpr SetupCase setup_cases[] = {
    {"1",     "20",   "6",    "5",     "1"},
    {"2",     "80",   "24",   "20",    "4"},
    {"3",     "180",  "54",   "45",    "9"},
    {"10",    "2000", "600",  "500",   "100"},
    {"0",     "0",    "0",    "0",     "0"},
    {"-3",    "180",  "54",   "45",    "9"},
    {"1.5",   "45",   "13.5", "11.25", "2.25"},
    {" 2 ",   "80",   "24",   "20",    "4"},
    {"\uFF12", "80",  "24",   "20",    "4"},
    {"18919", "7158571220", "2147571366", "1789642805", "357928561"},
};
// clang-format on

TEST(StartBattle, BuildsTheOpponentFromTheSquareOfTheLevel) {
    for (const SetupCase& c : setup_cases) {
        SCOPED_TRACE(std::string("level ") + c.level);
        // A maximum HP of 150 differs from the new-game 100, so the check of hp_n proves that the
        // current text of hp was copied.
        GameFields fields = fields_with({{Field::battle_s, c.level}, {Field::hp, "150"}});
        start_battle(fields);
        // The level text must survive as typed, blanks and full-width digits included, since the
        // setup reads battle_s without rewriting it.
        expect_texts(fields, {{Field::m_hp, c.m_hp},
                              {Field::m_atk, c.m_atk},
                              {Field::m_def, c.m_def},
                              {Field::m_stp, c.m_stp},
                              {Field::hp_n, "150"},
                              {Field::sw, "1"},
                              {Field::battle_s, c.level}});
    }
}

TEST(StartBattle, IgnoresALevelThatIsNoNumber) {
    for (const char* level : {"", "abc", "12abc", " "}) {
        // The raised flag stands for an opponent already waiting: an unreadable level must neither
        // dismiss it nor change its values.
        GameFields fields = fields_with({{Field::battle_s, level}, {Field::sw, "1"}});
        const GameFields before = fields;
        start_battle(fields);
        EXPECT_EQ(fields, before) << "level \"" << level << "\"";
    }
}

// No fight happens between the two setups, so the flag is still 1 at the second one. The opponent
// of level 3 must be gone entirely, and the worn-down HP of 7 must become the new maximum of 250.
TEST(StartBattle, ASecondSetupReplacesTheOpponentAndRefillsTheHP) {
    GameFields fields = fields_with({{Field::battle_s, "3"}});
    start_battle(fields);
    fields.set_text(Field::hp_n, "7");
    fields.set_text(Field::hp, "250");
    fields.set_text(Field::battle_s, "2");
    start_battle(fields);
    expect_texts(fields, {{Field::m_hp, "80"},
                          {Field::m_atk, "24"},
                          {Field::m_def, "20"},
                          {Field::m_stp, "4"},
                          {Field::hp_n, "250"}});
}

// A trip through a number would turn " 100.0 " into "100"; the blanks and the ".0" show that the
// text itself is copied.
TEST(StartBattle, CopiesTheMaximumHPTextWithoutConverting) {
    GameFields fields = fields_with({{Field::battle_s, "1"}, {Field::hp, " 100.0 "}});
    start_battle(fields);
    EXPECT_EQ(fields.text(Field::hp_n), " 100.0 ");
}

// 1e154 is a valid level and its square, 1e308, still fits a double, but 20 times that does not.
// The failure must come at the first opponent value, m_hp, before any field is written; otherwise
// the game would hold a mix of two opponents.
TEST(StartBattle, ALevelWhoseHPLeavesTheDoubleRangeWritesNothing) {
    for (const char* level : {"1e154", "-1e154", "1e200"}) {
        GameFields fields = fields_with({{Field::battle_s, level}});
        const GameFields before = fields;
        try {
            start_battle(fields);
            ADD_FAILURE() << "no error for " << level;
        } catch (const Overflow& error) {
            EXPECT_EQ(error.step(), FailedStep::writing_number);
            EXPECT_EQ(error.field(), Field::m_hp);
        }
        EXPECT_EQ(fields, before);
    }
}

// A pasted level of millions of characters counts as the value it writes: 1e309 is no
// number, so no opponent comes; 1e-400 is level 0.
TEST(StartBattle, ALevelOfMillionsOfCharactersIsReadAsItsValue) {
    const std::string zeros(3'000'000, '0');
    GameFields beyond_range;
    beyond_range.set_text(Field::battle_s, "0." + zeros + "1e3000310");
    const GameFields before = beyond_range;
    // Unlike a click on a point button, which raises Overflow for such a text, the setup treats an
    // out-of-range level like junk and returns quietly.
    start_battle(beyond_range);
    EXPECT_EQ(beyond_range, before);

    GameFields tiny;
    tiny.set_text(Field::battle_s, "1" + zeros + "e-3000400");
    start_battle(tiny);
    // Level 0 is a real level, so the flag goes up even though the opponent has no HP.
    expect_texts(tiny, {{Field::m_hp, "0"}, {Field::m_atk, "0"}, {Field::sw, "1"}});
}

// One fight from setup to result. The values are split in two because start_battle overwrites the
// opponent's fields and hp_n: whatever a case wants to change there has to be set afterwards, in
// adjust, or it would be lost.
struct FightCase {
    const char* name;
    Texts setup;   // set before "ok"
    Texts adjust;  // set after "ok", before "攻撃"
    Texts expected;
};

// A strike takes attack minus defense, but at least 1. Level 1 has 20 HP, attack 6 and defense 5:
// the player takes 10 - 5 = 5 per round and wins after four, while 6 - 10 is raised to 1 and costs
// 4 of the 100 HP. Level 3 takes 54 - 10 = 44 per round, so 100 HP last three rounds, in which the
// player takes only 1 each: 180 becomes 177. A falling opponent still strikes in its last round,
// so both counters can rise in one fight.
const FightCase fight_cases[] = {
    {"level 1 is won in four rounds",
     {{Field::battle_s, "1"}},
     {},
     {{Field::m_hp, "0"},
      {Field::hp_n, "96"},
      {Field::stp, "11"},
      {Field::sw, "0"},
      {Field::win, "1"},
      {Field::lose, "0"}}},
    {"level 3 is lost in three rounds",
     {{Field::battle_s, "3"}},
     {},
     {{Field::m_hp, "177"},
      {Field::hp_n, "0"},
      {Field::stp, "10"},
      {Field::sw, "0"},
      {Field::win, "0"},
      {Field::lose, "1"}}},
    {"both sides fall in the same round",
     {{Field::battle_s, "1"}},
     {{Field::hp_n, "4"}},
     {{Field::m_hp, "0"},
      {Field::hp_n, "0"},
      {Field::stp, "11"},
      {Field::sw, "0"},
      {Field::win, "1"},
      {Field::lose, "1"}}},
    {"level 0 falls at once and pays nothing, yet still strikes",
     {{Field::battle_s, "0"}},
     {},
     {{Field::m_hp, "0"}, {Field::hp_n, "99"}, {Field::stp, "10"}, {Field::win, "1"}}},
    {"level 1.5 rounds its attack to 14 and defeats a weak player",
     {{Field::battle_s, "1.5"}},
     {},
     {{Field::m_hp, "20"}, {Field::hp_n, "0"}, {Field::lose, "1"}, {Field::win, "0"}}},
    {"level 1.5 rounds its defense to 11 and pays 2 points",
     {{Field::battle_s, "1.5"}, {Field::atk, "20"}},
     {},
     {{Field::m_hp, "0"}, {Field::hp_n, "80"}, {Field::stp, "12"}, {Field::win, "1"}}},
    {"a defense at least the opponent's attack takes 1 per round",
     {{Field::battle_s, "2"}, {Field::def, "30"}},
     {},
     {{Field::m_hp, "0"}, {Field::hp_n, "20"}, {Field::stp, "14"}, {Field::win, "1"}}},
    {"a fractional HP is compared as written",
     {{Field::battle_s, "1"}},
     {{Field::m_hp, "100.3"}, {Field::m_def, "0"}, {Field::atk, "100"}},
     {{Field::m_hp, "0"}, {Field::hp_n, "98"}, {Field::win, "1"}}},
    {"counters and points keep adding to what they held",
     {{Field::battle_s, "1"}, {Field::win, "41"}, {Field::stp, "0.5"}},
     {},
     {{Field::stp, "1.5"}, {Field::win, "42"}}},
    {"a strike of exactly 2^31 − 1 still fights",
     {{Field::battle_s, "1"}, {Field::atk, "2147483647"}},
     {{Field::m_def, "0"}},
     {{Field::m_hp, "0"},
      {Field::hp_n, "99"},
      {Field::stp, "11"},
      {Field::sw, "0"},
      {Field::win, "1"}}},
};

TEST(ResolveBattle, FightsToTheEndInOneCall) {
    for (const FightCase& c : fight_cases) {
        SCOPED_TRACE(c.name);
        GameFields fields = fields_with(c.setup);
        start_battle(fields);
        for (const auto& [field, text] : c.adjust)
            fields.set_text(field, text);
        // A single call has to reach the end, however many rounds that takes: the level 2 case
        // with defense 30 needs 80, since the player takes 1 of 80 HP in each.
        resolve_battle(fields);
        expect_texts(fields, c.expected);
    }
}

// Both sides have HP left, so a round fought despite the flag of 0 would show in m_hp and hp_n.
TEST(ResolveBattle, WithoutAnOpponentNoFieldChanges) {
    GameFields fields = fields_with({{Field::m_hp, "20"}, {Field::hp_n, "5"}});
    const GameFields before = fields;
    resolve_battle(fields);
    EXPECT_EQ(fields, before);
}

// One failure and the state it must leave behind. The field is optional because an error can name
// none. The after texts list both the writes that must stay and the fields that must not have been
// reached.
struct ErrorCase {
    const char* name;
    Texts start;
    bool overflow;  // else a type mismatch
    FailedStep step;
    std::optional<Field> field;
    Texts after;
};

// Every field starts from a waiting level-1 opponent: m_hp 20, m_atk 6, m_def 5, m_stp 1.
const ErrorCase error_cases[] = {
    {"an opponent attack beyond 32 bits fails before anything is written",
     {{Field::m_atk, "2147571366"}},
     true,
     FailedStep::reading_integer,
     Field::m_atk,
     {{Field::m_hp, "20"}, {Field::hp_n, "100"}, {Field::sw, "1"}}},
    {"a player attack beyond 32 bits fails with no opponent waiting too",
     {{Field::atk, "3e9"}, {Field::sw, "0"}},
     true,
     FailedStep::reading_integer,
     Field::atk,
     {{Field::m_hp, "20"}, {Field::sw, "0"}}},
    {"the four combat values are read player first, so its junk attack fails first",
     {{Field::atk, "abc"}, {Field::m_atk, "3000000000"}},
     false,
     FailedStep::reading_number,
     Field::atk,
     {{Field::m_hp, "20"}, {Field::sw, "1"}}},
    {"the player's attack is read before its defense: both junk, the attack fails",
     {{Field::atk, "abc"}, {Field::def, "xyz"}},
     false,
     FailedStep::reading_number,
     Field::atk,
     {{Field::m_hp, "20"}, {Field::sw, "1"}}},
    {"the player's attack is read before its defense: its overflow comes first",
     {{Field::atk, "3e9"}, {Field::def, "abc"}},
     true,
     FailedStep::reading_integer,
     Field::atk,
     {{Field::m_hp, "20"}, {Field::sw, "1"}}},
    {"a defense that is no number fails at the second read",
     {{Field::def, "ten"}},
     false,
     FailedStep::reading_number,
     Field::def,
     {{Field::m_hp, "20"}, {Field::sw, "1"}}},
    {"a battle flag that is no number fails after the reads",
     {{Field::sw, "on"}},
     false,
     FailedStep::reading_number,
     Field::sw,
     {{Field::m_hp, "20"}}},
    {"the player's strike leaving 32 bits fails before the round writes",
     {{Field::atk, "2147483647"}, {Field::m_def, "-1"}},
     true,
     FailedStep::striking,
     Field::atk,
     {{Field::m_hp, "20"}, {Field::hp_n, "100"}}},
    {"the player's strike below 32 bits fails before the round writes",
     {{Field::atk, "-2147483648"}, {Field::m_def, "1"}},
     true,
     FailedStep::striking,
     Field::atk,
     {{Field::m_hp, "20"}, {Field::hp_n, "100"}}},
    {"the opponent's strike leaving 32 bits keeps the player's strike",
     {{Field::m_atk, "1"}, {Field::def, "-2147483648"}},
     true,
     FailedStep::striking,
     Field::m_atk,
     {{Field::m_hp, "15"}, {Field::hp_n, "100"}, {Field::sw, "1"}}},
    {"a reward beyond 32 bits keeps the written 0 and nothing after it",
     {{Field::m_hp, "3"}, {Field::m_stp, "1e10"}},
     true,
     FailedStep::reading_integer,
     Field::m_stp,
     {{Field::m_hp, "0"},
      {Field::stp, "10"},
      {Field::sw, "1"},
      {Field::win, "0"},
      {Field::hp_n, "100"}}},
    {"points that are no number fail after the reward is read",
     {{Field::m_hp, "5"}, {Field::stp, "many"}},
     false,
     FailedStep::reading_number,
     Field::stp,
     {{Field::m_hp, "0"}, {Field::sw, "1"}, {Field::win, "0"}}},
    {"a win counter that is no number fails after the flag is lowered",
     {{Field::m_hp, "5"}, {Field::win, "x"}},
     false,
     FailedStep::reading_number,
     Field::win,
     {{Field::m_hp, "0"}, {Field::stp, "11"}, {Field::sw, "0"}, {Field::hp_n, "100"}}},
    {"a current HP that is no number fails after the opponent's HP is written",
     {{Field::hp_n, "x"}},
     false,
     FailedStep::reading_number,
     Field::hp_n,
     {{Field::m_hp, "15"}, {Field::sw, "1"}}},
    {"a loss counter that is no number fails after the HP is written 0",
     {{Field::hp_n, "1"}, {Field::lose, "x"}},
     false,
     FailedStep::reading_number,
     Field::lose,
     {{Field::m_hp, "15"}, {Field::hp_n, "0"}, {Field::sw, "0"}}},
    {"an HP written that can no longer be read fails on its re-read",
     {{Field::m_hp, "1.7976931348623157e308"}},
     true,
     FailedStep::reading_number,
     Field::m_hp,
     {{Field::m_hp, "1.79769313486232E+308"}, {Field::hp_n, "100"}}},
};

// Pins the order of steps through what each failure leaves. The combat values are read first, even
// with no opponent waiting, then the flag. In a round the player's strike is checked and m_hp
// written; if the opponent falls, the reward, the points, the flag and the win counter follow.
// Only then does the opponent strike, and a fallen player lowers the flag before the loss counter
// is read. Moving a read or a write across another changes what a player sees after an error.
TEST(ResolveBattle, AnErrorKeepsTheWritesBeforeItAndNothingAfter) {
    for (const ErrorCase& c : error_cases) {
        SCOPED_TRACE(c.name);
        GameFields fields = fields_with({{Field::battle_s, "1"}});
        start_battle(fields);
        // Applied after the setup, which would otherwise overwrite the opponent's values and raise
        // the flag again.
        for (const auto& [field, text] : c.start)
            fields.set_text(field, text);
        try {
            resolve_battle(fields);
            // Records the failure without leaving the test, so the texts below are still compared.
            ADD_FAILURE() << "no error";
        } catch (const RuleError& error) {
            // Caught by the common base, so the concrete type has to be asked for: the cast gives
            // null for an error that is no Overflow, which here means a type mismatch.
            EXPECT_EQ(dynamic_cast<const Overflow*>(&error) != nullptr, c.overflow);
            EXPECT_EQ(error.step(), c.step);
            EXPECT_EQ(error.field(), c.field);
        }
        expect_texts(fields, c.after);
    }
}

// The limit comes from the opponent's attack, 6 times the square of the level, which must fit 32
// bits: 18918 gives 2147344344, below 2147483647, while 18919 gives 2147571366, above it.
TEST(ResolveBattle, TheHighestFightableLevelIsTheLastOneThatCanBeFought) {
    // The temporary string behind c_str() lives until the end of this statement, and fields_with
    // has copied the text by then.
    GameFields fields =
        fields_with({{Field::battle_s, std::to_string(highest_fightable_level).c_str()}});
    start_battle(fields);
    EXPECT_NO_THROW(resolve_battle(fields));

    // The setup itself succeeds one level higher, because it writes doubles; the error appears
    // only when the fight reads the attack as an integer. The second setup also raises the flag
    // and refills the HP that the first fight used up.
    fields.set_text(Field::battle_s, std::to_string(highest_fightable_level + 1));
    start_battle(fields);
    try {
        resolve_battle(fields);
        ADD_FAILURE() << "no error";
    } catch (const Overflow& error) {
        EXPECT_EQ(error.step(), FailedStep::reading_integer);
        EXPECT_EQ(error.field(), Field::m_atk);
    }
}

// At 1E+20 a strike of 5 or 1 is lost in the fifteen written digits, so both HP texts come out of
// a round unchanged and no later round could differ. The error belongs to the fight as a whole,
// hence no field.
TEST(ResolveBattle, AFightThatCanNeverEndNamesNoField) {
    GameFields fields = fields_with({{Field::battle_s, "1"}});
    start_battle(fields);
    fields.set_text(Field::m_hp, "1E+20");
    fields.set_text(Field::hp_n, "1E+20");
    try {
        resolve_battle(fields);
        ADD_FAILURE() << "no error";
    } catch (const Overflow& error) {
        EXPECT_EQ(error.step(), FailedStep::fight_never_ends);
        EXPECT_EQ(error.field(), std::nullopt);
    }
}

// Level 20000 has attack 2400000000, too large for 32 bits. The read fails before any write, so
// the flag stays at 1 and the same click fails the same way again; a new setup replaces the
// opponent and makes the fight possible.
TEST(ResolveBattle, AnOpponentTooStrongFailsOnEveryClickUntilANewSetup) {
    GameFields fields = fields_with({{Field::battle_s, "20000"}});
    start_battle(fields);
    const GameFields waiting = fields;
    EXPECT_THROW(resolve_battle(fields), Overflow);
    EXPECT_THROW(resolve_battle(fields), Overflow);
    EXPECT_EQ(fields, waiting);

    fields.set_text(Field::battle_s, "1");
    start_battle(fields);
    resolve_battle(fields);
    EXPECT_EQ(fields.text(Field::win), "1");
}

}  // namespace
}  // namespace velmoth
