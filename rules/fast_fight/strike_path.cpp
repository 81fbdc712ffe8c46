// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "rules/fast_fight/strike_path.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <optional>
#include <string>

#include "rules/conversions.h"
#include "rules/fast_fight/integer_arithmetic.h"
#include "rules/fast_fight/wide_strikes.h"

namespace velmoth {
namespace {

// The bounds of the three regimes of docs/fast_fight.md, which also says who reaches each.
// Below this every digit of an integral value is written.
constexpr double wide_from = 1e15;
// From here a strike of at most 2^31 − 1 leaves every text as it was but 1E+24 itself.
constexpr double wide_until = 1e24;

// The number read_number gives for the text of decimal.
double read_decimal(WrittenDecimal decimal) {
    return read_number(std::to_string(decimal.digits) + "E" + std::to_string(decimal.exponent));
}

// Below 10^15 the text X is a multiple of its quantum 10^−j <= 1, which divides the
// damage, so X − damage has a 15-digit text of its own. While X >= 2·damage the read of X
// is off by at most 2^−53·X and the subtraction by 2^−53·(X − damage); as X <= 2(X − damage)
// that is below 3.4·10^−16 of X − damage, less than half the spacing of 15-digit decimals
// there (10^−15 of it at least): the strike writes X − damage exactly. Returns how many
// such strikes to take, at most limit.
std::uint64_t exact_decimal_strikes(WrittenDecimal& hp, std::int32_t damage, std::uint64_t limit) {
    assert(hp.exponent >= -14 && hp.exponent <= 0);
    const std::int64_t scale = power<std::int64_t>(10, -hp.exponent);
    const std::int64_t whole = hp.digits / scale;
    if (whole < 2 * std::int64_t{damage})
        return 0;
    // The last of these strikes starts from X − (n − 1)·damage >= 2·damage.
    const auto strikes = std::min<std::uint64_t>(whole / damage - 1, limit);
    hp.digits -= static_cast<std::int64_t>(strikes) * damage * scale;
    return strikes;
}

}  // namespace

double strike_once(double hp, std::int32_t damage) {
    return read_number(format_number(hp - damage));
}

StrikePath follow_strikes(double hp, std::int32_t damage, std::uint64_t limit,
                          Waypoints* waypoints) {
    assert(hp > 0 && damage >= 1);
    // Its buffers are kept from one path to the next: fresh ones cost a page fault at each
    // first touch, more than the walk that fills them.
    thread_local WideStrikes wide;
    std::uint64_t strikes = 0;
    while (strikes < limit) {
        if (waypoints != nullptr)
            waypoints->push_back({hp, strikes, PathEnd::limit});
        // Exact decimals: every opponent the game can set up, and the player's HP below 10^15.
        if (hp >= 2.0 * damage && hp < wide_from) {
            WrittenDecimal decimal = written_decimal(hp);
            const std::uint64_t taken = exact_decimal_strikes(decimal, damage, limit - strikes);
            if (taken > 0) {
                hp = read_decimal(decimal);
                strikes += taken;
                continue;
            }
        } else if (hp >= wide_from && hp < wide_until) {
            // Wide regions: the game's player HP from 10^15 up to its cap of 1E+21 (regions of
            // up to 2^12 residues); above that, and any opponent HP here, only the library.
            const WrittenDecimal decimal = written_decimal(hp);
            if (const std::optional<WideRun> run = wide.run(decimal, damage, limit - strikes)) {
                hp = read_decimal({run->digits, decimal.exponent});
                strikes += run->strikes;
                if (run->stuck)
                    return {hp, strikes, PathEnd::stuck};
                continue;
            }
        }
        // One strike at a time where no stretch applies, which is never for long: below
        // 2·damage two strikes fell any HP; within damage + 2 spacings of doubles above a
        // region's floor every strike that moves takes a quantum, about damage or more;
        // from 10^24 up (only the library) only 10^24 itself moves, into the decade below.
        const double next = strike_once(hp, damage);
        if (!(next > 0))
            return {hp, strikes, PathEnd::falls_next};
        if (next == hp)
            return {hp, strikes, PathEnd::stuck};
        hp = next;
        ++strikes;
    }
    return {hp, strikes, PathEnd::limit};
}

StrikePath follow_again(const Waypoints& waypoints, std::int32_t damage, std::uint64_t limit) {
    // The first waypoint, at 0 strikes, bounds the search from below.
    assert(!waypoints.empty() && waypoints.front().strikes == 0);
    const auto after = std::ranges::upper_bound(waypoints, limit, {}, &StrikePath::strikes);
    const StrikePath& from = *std::prev(after);
    StrikePath path = follow_strikes(from.hp, damage, limit - from.strikes);
    path.strikes += from.strikes;
    return path;
}

}  // namespace velmoth
