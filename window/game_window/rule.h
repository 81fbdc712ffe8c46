// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

namespace velmoth {

// The rule a click runs.
enum class Rule { allocate_points, start_battle, resolve_battle, refuse_flight };

}  // namespace velmoth
