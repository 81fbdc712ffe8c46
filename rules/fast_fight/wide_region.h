// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cassert>
#include <cstdint>
#include <optional>

#include "rules/conversions.h"
#include "rules/fast_fight/integer_arithmetic.h"

// Inside the fast fight only; the rest of the rules reach wide strikes through WideStrikes.
// Every name below is one of the glossary of docs/fast_fight.md.
namespace velmoth {

// Where strikes taken in one region leave the digits.
struct WideRun {
    std::int64_t digits;    // after the strikes, at the region's exponent
    std::uint64_t strikes;  // how many were struck, up to the limit
    bool stuck;             // a strike from digits no longer lowers them
};

// Strikes on an HP from 10^15 up to 10^24, where its text keeps fifteen digits times a
// quantum 10^exponent of 10 or more, so that a strike lowers the digits by a whole number
// of quanta, often by one of two neighbours depending on where the double lies against
// the decimal. A region is one decade and one binade of doubles seen from a starting HP:
// inside it, the strike depends only on the digits' residue modulo 2^residue_bits.
class WideRegion {
  public:
    // hp.exponent from 1 to 9; damage >= 1.
    WideRegion(WrittenDecimal hp, std::int32_t damage);

    // Whether a strike from digits follows strike_quanta; false near the region's floor.
    bool holds(std::int64_t digits) const { return digits >= lowest_digits_; }
    // How many quanta a strike from digits takes off; digits held by the region.
    std::int64_t strike_quanta(std::int64_t digits) const;

    std::int64_t five_power() const { return five_power_; }
    int residue_bits() const { return residue_bits_; }
    // The fewer quanta a strike from held digits can take; the other strike takes one more.
    std::int64_t nearest_quanta() const { return nearest_quanta_; }
    // The strike when it is the same for all digits held by the region.
    std::optional<std::int64_t> constant_quanta() const { return constant_quanta_; }
    std::int64_t lowest_digits() const { return lowest_digits_; }

    // The strike as plain values a loop keeps in registers: it carries lifted along from one
    // strike to the next, so that a strike costs no multiplication.
    class PlainStrike {
      public:
        PlainStrike(const WideRegion& region, std::int64_t digits);
        // The quanta a strike from digits takes; digits as carried by the strikes before.
        std::int64_t operator()(std::int64_t digits) {
            // The low bits of lifted are how far the strike's numerator lies above the
            // lowest, except at a tie of the read (0), where the parity of m decides, and
            // where the read is exact (no bits): the region's own strike then.
            const std::uint64_t fraction = lifted_ & fraction_mask_;
            if (fraction == 0) [[unlikely]]
                return region_strike(digits);
            const bool one_more = static_cast<std::int64_t>(fraction) >= lifted_threshold_;
            lifted_ -= one_more ? more_ticks_ : nearest_ticks_;
            return nearest_quanta_ + one_more;
        }

      private:
        // A rare path, whose strike is called out of line so that its code does not take
        // the registers of the walk's loop.
        std::int64_t region_strike(std::int64_t digits) {
            const std::int64_t quanta = strike_quanta_out_of_line(*region_, digits);
            lifted_ -= static_cast<std::uint64_t>(quanta * region_->five_power());
            return quanta;
        }
        static std::int64_t strike_quanta_out_of_line(const WideRegion& region,
                                                      std::int64_t digits);

        const WideRegion* region_;
        std::uint64_t lifted_;  // digits·5^e + 2^(shift−1) − D·2^shift, modulo 2^64
        // 2^shift − 1, 2^(shift+1) − 1 at a tie of doubles, 0 where the read is exact
        std::uint64_t fraction_mask_;
        std::int64_t lifted_threshold_;
        std::uint64_t nearest_ticks_;  // nearest_quanta·5^e, and 5^e more
        std::uint64_t more_ticks_;
        std::int64_t nearest_quanta_;
    };

  private:
    int shift_;                    // the quantum is 5^e ticks, a spacing 2^shift ticks
    std::int64_t five_power_;      // 5^e
    bool damage_tie_;              // the damage is an odd number of half spacings
    bool whole_is_odd_;            // its whole spacings, rounded down, are odd
    std::int64_t lower_damage_;    // D: the damage in spacings, as it rounds when not a tie
    std::int64_t denominator_;     // of a strike in quanta: 5^e, or 5^e·2^−shift
    std::int64_t nearest_quanta_;  // the strike at the lowest below
    std::int64_t twice_below_threshold_[2];  // 2·below from which it is one more; per tie
    std::optional<std::int64_t> constant_quanta_;
    std::int64_t lowest_digits_;  // the least digits at least damage + 2s above the floor
    int residue_bits_;            // max(shift, 0) + 1
};

// Inline, as a walk calls it on every strike.
inline std::int64_t WideRegion::strike_quanta(std::int64_t digits) const {
    assert(holds(digits));
    if (shift_ >= 1) {
        // Arithmetic on bools, as branches would mispredict. Only the low shift_ + 1 bits
        // of digits·5^e matter, so wrapping is harmless.
        const std::uint64_t product =
            static_cast<std::uint64_t>(digits) * static_cast<std::uint64_t>(five_power_);
        const std::uint64_t fraction = product & ((std::uint64_t{1} << shift_) - 1);
        const bool floor_is_odd = ((product >> shift_) & 1) != 0;
        const std::uint64_t half = std::uint64_t{1} << (shift_ - 1);
        const bool rounds_up = (fraction > half) | ((fraction == half) & floor_is_odd);
        // How far the decimal, digits·5^e ticks, lies above its read, m·2^shift ticks.
        const std::int64_t below =
            static_cast<std::int64_t>(fraction) - (std::int64_t{rounds_up} << shift_);
        const bool m_is_odd = floor_is_odd != rounds_up;
        const std::int64_t threshold =
            twice_below_threshold_[damage_tie_ & (m_is_odd != whole_is_odd_)];
        return nearest_quanta_ + (2 * below >= threshold);
    }
    const bool m_is_odd = shift_ == 0 && (digits & 1) != 0;
    const std::int64_t damage = lower_damage_ + (damage_tie_ && m_is_odd != whole_is_odd_);
    const std::int64_t quanta = floor_div(damage, denominator_);
    const std::int64_t twice_rest = 2 * (damage - quanta * denominator_);
    if (twice_rest != denominator_)
        return twice_rest > denominator_ ? quanta + 1 : quanta;
    // A tie goes to even digits.
    return ((digits - quanta) & 1) != 0 ? quanta + 1 : quanta;
}

}  // namespace velmoth
