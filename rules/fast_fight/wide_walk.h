// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

#include "rules/fast_fight/wide_region.h"

// Inside the fast fight only: WideStrikes walks its regions with walk_region.
namespace velmoth {

// The memory of a walk, kept from one region to the next: fresh buffers cost a page fault
// at each first touch, more than the walk that fills them.
struct WalkBuffers {
    std::vector<std::uint32_t> taken_after;    // quanta taken after each strike
    std::vector<std::uint64_t> seen_residues;  // one bit per residue
};

// Strikes from digits (held by region) until limit, until the digits fall below the
// region's floor, or until they are stuck: one at a time, with the plain strike, until their
// residues repeat, then whole cycles at once.
WideRun walk_region(const WideRegion& region, std::int64_t digits, std::uint64_t limit,
                    WalkBuffers& buffers);

}  // namespace velmoth
