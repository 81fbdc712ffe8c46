// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

#include "rules/fast_fight/wide_region.h"

// Inside the fast fight only: WideStrikes walks a region with one of the two strikes below.
namespace velmoth {

// The region's own strike, for regions without a plain one (an exact read, below 2^55).
struct RegionStrike {
    const WideRegion* region;
    std::int64_t operator()(std::int64_t digits) const { return region->strike_quanta(digits); }
};

// The memory of a walk, kept from one region to the next: fresh buffers cost a page fault
// at each first touch, more than the walk that fills them.
struct WalkBuffers {
    std::vector<std::uint32_t> taken_after;    // quanta taken after each strike
    std::vector<std::uint64_t> seen_residues;  // one bit per residue
};

// Strikes from digits (held by region) until limit, until the digits fall below the
// region's floor, or until they are stuck: one at a time until their residues repeat,
// then whole cycles at once. strike gives the quanta of each strike in turn, from digits
// on; Strike is RegionStrike or WideRegion::PlainStrike.
template <typename Strike>
WideRun walk_region(const WideRegion& region, std::int64_t digits, std::uint64_t limit,
                    Strike strike, WalkBuffers& buffers);

extern template WideRun walk_region(const WideRegion&, std::int64_t, std::uint64_t, RegionStrike,
                                    WalkBuffers&);
extern template WideRun walk_region(const WideRegion&, std::int64_t, std::uint64_t,
                                    WideRegion::PlainStrike, WalkBuffers&);

}  // namespace velmoth
