// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "rules/errors.h"
#include "rules/fields.h"
#include "window/game_window/rule.h"

namespace velmoth {

// The Japanese report of an error that ended the rule of a click: the kind of error, which
// value failed and why, what the player can do, and that the game goes on with the values
// as they are. fields are the texts the rule left; wrote says whether it changed any.
QString error_report_text(const RuleError& error, Rule rule, const GameFields& fields, bool wrote);

}  // namespace velmoth
