// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/conversions.h"
#include "rules/fast_fight/wide_strikes.h"

// Inside the fast fight only: the region that the walk in wide_strikes.cpp and the tests of
// the count share; the rest of the rules reach wide strikes through WideStrikes.
namespace velmoth {

// Strikes on an HP from 10^15 up to 10^24, where its text keeps fifteen digits times a
// quantum 10^exponent of 10 or more, so that a strike lowers the digits by a whole number
// of quanta, often by one of two neighbours depending on where the double lies against
// the decimal. A region is one decade and one binade of doubles seen from a starting HP:
// inside it, the strike depends only on the digits modulo a power of two. The symbols of
// the comments (X, s, m, D, M, φ, shift) are those of docs/fast_fight.md.
class WideRegion {
  public:
    // hp.exponent from 1 to 9; damage >= 1.
    WideRegion(WrittenDecimal hp, std::int32_t damage);

    // Whether a strike from digits follows strike_units; false near the region's floor.
    bool holds(std::int64_t digits) const { return digits >= lowest_digits_; }
    // How many quanta a strike from digits takes off; digits held by the region.
    std::int64_t strike_units(std::int64_t digits) const;
    // The strike when the damage has no tie of doubles, as plain values that a loop keeps
    // in registers, with lifted = digits·5^e + 2^(shift − 1) (mod 2^64) carried along to
    // the new digits so that a strike costs no multiplication.
    struct PlainStrike {
        std::uint64_t fraction_mask;  // 2^shift − 1
        std::uint64_t half_spacing;   // 2^(shift − 1)
        std::int64_t lifted_threshold;
        std::uint64_t five_nearest;  // nearest·5^e, and one more 5^e
        std::uint64_t five_more;
        std::int64_t nearest;

        // −1 at a tie of doubles in the read, where the parity of digits decides.
        std::int64_t units(std::uint64_t& lifted) const {
            // The fraction of digits·5^e over 2^shift lifted by half: −φ + half.
            const std::uint64_t fraction = lifted & fraction_mask;
            if (fraction == 0)
                return -1;
            const bool one_more = static_cast<std::int64_t>(fraction) >= lifted_threshold;
            lifted -= one_more ? five_more : five_nearest;
            return nearest + one_more;
        }
    };
    std::optional<PlainStrike> plain_strike() const { return plain_strike_; }
    std::uint64_t five_power() const { return static_cast<std::uint64_t>(five_power_); }
    // The strike when it is the same for all digits held by the region.
    std::optional<std::int64_t> constant_units() const { return constant_units_; }
    int residue_bits() const { return residue_bits_; }
    // Where residue_bits >= 2, the fewer quanta a strike from held digits can take; the
    // other strike takes one more.
    std::int64_t least_units() const { return nearest_units_; }
    std::int64_t lowest_digits() const { return lowest_digits_; }

  private:
    int shift_;                   // shift: the quantum 10^e over the spacing s is 5^e / 2^shift
    std::int64_t five_power_;     // 5^e
    bool damage_tie_;             // the damage is an odd number of half spacings s
    bool whole_is_odd_;           // its whole spacings, rounded down, are odd
    std::int64_t lower_damage_;   // D: the damage in spacings, as it rounds when not a tie
    std::int64_t denominator_;    // of a strike in quanta: 5^e, or 5^e·2^−shift
    std::int64_t nearest_units_;  // the lower of the two strikes, in quanta
    std::int64_t twice_below_threshold_[2];  // 2·(−φ) from which it is one more; per tie
    std::optional<PlainStrike> plain_strike_;
    std::optional<std::int64_t> constant_units_;
    std::int64_t lowest_digits_;  // the least digits at least damage + 2s above the floor
    int residue_bits_;            // max(shift, 0) + 1: the strike depends on digits mod 2^this
};

// The memory of a WideStrikes, lent to one region's run.
struct WideScratch {
    std::vector<std::uint32_t>& taken_after;
    std::vector<std::uint64_t>& seen_residues;
};

// Strikes from digits (held by region) until the limit, until the digits leave the region
// (below its floor), or until they are stuck, always walked round the cycle of residues.
WideRun walk_in_region(const WideRegion& region, std::int64_t digits, std::uint64_t limit,
                       WideScratch& scratch);

}  // namespace velmoth
