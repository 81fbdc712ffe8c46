// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "rules/fast_fight/wide_strikes.h"

#include <algorithm>

namespace velmoth {
namespace {

// Where every strike takes the same quanta, no cycle is needed.
WideRun run_at_constant_strike(const WideRegion& region, std::int64_t digits, std::int64_t quanta,
                               std::uint64_t limit) {
    if (quanta == 0)
        return {digits, 0, true};
    const auto held = static_cast<std::uint64_t>((digits - region.lowest_digits()) / quanta);
    const std::uint64_t strikes = std::min(held + 1, limit);
    return {digits - static_cast<std::int64_t>(strikes) * quanta, strikes, false};
}

}  // namespace

// Every HP from 10^15 to 10^24 comes here, whoever set it; which of them a game played
// through the window reaches is in docs/fast_fight.md ("Who reaches which regime").
std::optional<WideRun> WideStrikes::run(WrittenDecimal hp, std::int32_t damage,
                                        std::uint64_t limit) {
    const WideRegion region(hp, damage);
    if (!region.holds(hp.digits))
        return std::nullopt;
    if (const std::optional<std::int64_t> quanta = region.constant_quanta())
        return run_at_constant_strike(region, hp.digits, *quanta, limit);
    return walk_region(region, hp.digits, limit, buffers_);
}

}  // namespace velmoth
