// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace velmoth {

// One side's HP under strikes of a fixed damage, each strike the literal
// read_number(write_number(hp − damage)) of a fight round. Why the path can be followed
// many strikes at a time, exactly, is explained in docs/fast_fight.md.
enum class PathEnd {
    limit,       // the limit of strikes was reached
    falls_next,  // the next strike brings the HP to 0 or below
    stuck,       // a strike no longer lowers the HP: it stays there forever
};

struct StrikePath {
    double hp;  // after the strikes
    // How many were struck, all leaving the HP above 0. Under PathEnd::stuck, a count after
    // which the HP no longer changes: at least the strikes that moved it, and more where
    // a whole cycle that took nothing was struck before the stop was seen.
    std::uint64_t strikes;
    PathEnd end;
};

inline constexpr std::uint64_t no_strike_limit = std::numeric_limits<std::uint64_t>::max();

// Points that a path passed, in order, from which the same strikes can be followed again.
using Waypoints = std::vector<StrikePath>;

// Strikes on hp (above 0, as read from a text write_number wrote) up to limit, stopping
// before a strike that would fell it, in a time that does not grow with the number of
// strikes. Notes where it passed in waypoints.
StrikePath follow_strikes(double hp, std::int32_t damage, std::uint64_t limit,
                          Waypoints* waypoints = nullptr);

// The same path as the one that left waypoints (as follow_strikes notes them, the first
// at 0 strikes), cut at a smaller limit.
StrikePath follow_again(const Waypoints& waypoints, std::int32_t damage, std::uint64_t limit);

// One literal strike.
double strike_once(double hp, std::int32_t damage);

}  // namespace velmoth
