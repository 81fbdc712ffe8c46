// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "rules/errors.h"

namespace velmoth {

// The Japanese message that tells the player which kind of error ended a rule and that
// the game goes on.
QString error_report_text(const RuleError& error);

}  // namespace velmoth
