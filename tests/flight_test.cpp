// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "rules/rules.h"

namespace velmoth {
namespace {

constexpr const char* refusal = "逃げれません。つーか逃しません。";

TEST(RefuseFlight, AppendsOneRefusalPerClickWithNothingBetween) {
    GameFields fields;
    refuse_flight(fields);
    EXPECT_EQ(fields.text(Field::main), std::string("Velmoth ver1.00") + refusal);
    refuse_flight(fields);
    EXPECT_EQ(fields.text(Field::main), std::string("Velmoth ver1.00") + refusal + refusal);

    // Copying only main onto a new game and then comparing whole objects shows that the two
    // refusals changed no other field.
    GameFields untouched;
    untouched.set_text(Field::main, fields.text(Field::main));
    EXPECT_EQ(fields, untouched);
}

TEST(RefuseFlight, LeavesAWaitingOpponentToBeFought) {
    GameFields fields;
    fields.set_text(Field::battle_s, "1");
    // With level 1 typed, this leaves an opponent waiting: sw is still "1" after the refusal, so
    // resolve_battle can count the win and bring sw back to "0".
    start_battle(fields);
    refuse_flight(fields);
    EXPECT_EQ(fields.text(Field::sw), "1");
    resolve_battle(fields);
    EXPECT_EQ(fields.text(Field::win), "1");
    EXPECT_EQ(fields.text(Field::sw), "0");
}

}  // namespace
}  // namespace velmoth
