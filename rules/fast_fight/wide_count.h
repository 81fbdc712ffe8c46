// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "rules/fast_fight/wide_strikes.h"

namespace velmoth {

// A region's strike as the count sees it. Its quanta depend only on the phase of the digits,
// (digits·5^e + 2^(bits−2)) mod 2^bits with bits = residue_bits, and follow the literal
// strike for digits >= lowest_digits. How it is counted: docs/fast_fight.md.
struct ResidueStrike {
    int residue_bits;
    std::uint64_t five_power;  // 5^e, odd
    std::int64_t lowest_digits;
    std::function<std::int64_t(std::int64_t)> units;  // quanta a strike from digits takes off
};

std::uint32_t phase_of(const ResidueStrike& strike, std::int64_t digits);

// Phases [begin, end), sorted, disjoint and not touching.
struct PhaseArc {
    std::uint32_t begin;
    std::uint32_t end;
    bool operator==(const PhaseArc&) const = default;
};

// The phases every long enough run of strikes ends up on: the circle's image under the
// strike, taken again and again until it no longer shrinks. Empty when that takes more
// than about budget arcs mapped, or an image has more than 32 arcs.
std::optional<std::vector<PhaseArc>> settled_phases(const ResidueStrike& strike, int budget);

// What run_in_region answers, counted instead of walked: empty where counting does not pay
// (the strike needs fewer than 2^15 residues, or settles on too many arcs) or where one of
// its checks against literal strikes fails, and the caller walks.
std::optional<WideRun> count_in_region(const ResidueStrike& strike, std::int64_t digits,
                                       std::uint64_t limit);

}  // namespace velmoth
