// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

// The game rules: value fields, their number conversions and the four rules that change them.
#include "rules/allocation.h"
#include "rules/battle.h"
#include "rules/conversions.h"
#include "rules/errors.h"
#include "rules/fields.h"
#include "rules/flight.h"
