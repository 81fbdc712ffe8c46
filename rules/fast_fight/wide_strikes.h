// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/conversions.h"

namespace velmoth {

struct WideRun {
    std::int64_t digits;    // after the strikes
    std::uint64_t strikes;  // how many were struck, up to the limit
    bool stuck;             // a strike from digits no longer lowers them
};

// Strikes on an HP from 10^15 up to 10^24, many at once; the regime is explained in
// docs/fast_fight.md. Keeps the memory of its cycle search from one region to the next,
// as one side's path may cross several.
class WideStrikes {
  public:
    // Strikes from hp (10^15 <= hp < 10^24) until limit, until the digits fall below the
    // floor of hp's region (one decade and one binade of doubles), or until they are
    // stuck; the run's digits keep hp's exponent. Nothing when hp lies too near the floor
    // for a strike to follow the region's rule, so that it must be struck literally.
    std::optional<WideRun> run(WrittenDecimal hp, std::int32_t damage, std::uint64_t limit);

  private:
    std::vector<std::uint32_t> taken_after_;    // quanta taken off after each strike
    std::vector<std::uint64_t> seen_residues_;  // one bit per residue
};

}  // namespace velmoth
