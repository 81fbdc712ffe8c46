// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "rules/fields.h"

namespace velmoth {

struct ClickRow;

// The fields a report compares, as they stood before a click: all but the title line, which can
// be long and is told whole by flight's report anyway.
GameFields report_start(const GameFields& fields);

// What a click that ran to its end did, in the window's words, for a screen reader to say
// (tests/window/words/click_report_test.cpp checks each example here):
//   point button  "最大HP 110、残り 9ポイント"
//                 or, with too few points, "ポイントが足りません、残り 10ポイント"
//   ok            "相手 HP 20、攻撃 6、防御 5、ポイント 1、プレーヤーのHP 100"
//                 or nothing, for a level that is not a number (ok ignored it)
//   攻撃          "勝ち 1、+1ポイント、残り 11ポイント、残りHP 96", "負け 1、残りHP 0"
//                 (both when both sides fell), or, with no opponent waiting, "相手がいません"
//   逃げる        the refusal itself
QString click_report(const ClickRow& click, const GameFields& start, const GameFields& end);

}  // namespace velmoth
