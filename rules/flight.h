// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

#include "rules/fields.h"

namespace velmoth {

inline constexpr std::string_view refusal_text = "逃げれません。つーか逃しません。";

// Appends the refusal to `main`; the battle is never touched.
void refuse_flight(GameFields& fields);

}  // namespace velmoth
