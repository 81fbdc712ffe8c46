// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>

#include "rules/conversions.h"
#include "rules/fast_fight/wide_region.h"
#include "rules/fast_fight/wide_walk.h"

namespace velmoth {

// Strikes on an HP from 10^15 up to 10^24, many at once; the regime is explained in
// docs/fast_fight.md. Keeps the memory of its walks from one region to the next, as one
// side's path may cross several.
class WideStrikes {
  public:
    // Strikes from hp (10^15 <= hp < 10^24) until limit, until the digits fall below the
    // floor of hp's region (one decade and one binade of doubles), or until they are
    // stuck; the run's digits keep hp's exponent. Nothing when hp lies too near the floor
    // for a strike to follow the region's rule, so that it must be struck literally.
    std::optional<WideRun> run(WrittenDecimal hp, std::int32_t damage, std::uint64_t limit);

  private:
    WalkBuffers buffers_;
};

}  // namespace velmoth
