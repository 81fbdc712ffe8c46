// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "rules/fast_fight/wide_strikes.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>

#include "rules/fast_fight/powers.h"
#include "rules/fast_fight/wide_count.h"
#include "rules/fast_fight/wide_region.h"

namespace velmoth {
namespace {

// Values up to 10^24 need more than 64 bits.
using Wide = unsigned __int128;

int binade_of(Wide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    const auto low = static_cast<std::uint64_t>(value);
    return high != 0 ? 127 - std::countl_zero(high) : 63 - std::countl_zero(low);
}

std::int64_t floor_div(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

}  // namespace

// Let X = digits·10^e be the value of the text, in the binade [2^b, 2^(b+1)) where doubles
// are spaced s = 2^(b−52). While X >= max(2^b, 10^(e+14)) + damage + 2s, the literal
// strike read(write(read(X) − damage)) is, exactly:
//   read(X) = s·m, m = X/s rounded half to even (X lies in the binade);
//   s·m − damage stays in the binade, so the subtraction gives s·M with M = m − damage/s
//   rounded half to even (the tie depends on the parity of m);
//   it stays above 10^(e+14), so its text has the quantum 10^e and its digits are
//   s·M/10^e rounded half to even.
// With 10^e/s = 5^e/2^shift: if shift >= 1, m is digits·5^e/2^shift rounded, fixed by
// digits·5^e mod 2^(shift+1), and the new digits are digits − round((D·2^shift − φ)/5^e)
// with D the rounded damage and φ = m·2^shift − digits·5^e; 5^e is odd, so that quotient
// is never a tie. If shift <= 0, m = digits·5^e·2^−shift exactly and the new digits are
// digits − D/(5^e·2^−shift) rounded half to even. Either way the strike depends on digits
// mod 2^(max(shift, 0) + 1) only.
WideRegion::WideRegion(WrittenDecimal hp, std::int32_t damage) {
    assert(hp.exponent >= 1 && hp.exponent <= 9);
    assert(hp.digits >= power<std::int64_t>(10, 14) && hp.digits < power<std::int64_t>(10, 15));
    assert(damage >= 1);
    const int exponent = hp.exponent;
    const Wide quantum = power<Wide>(10, exponent);
    const int binade = binade_of(static_cast<Wide>(hp.digits) * quantum);
    const int binary_shift = binade - 52;
    shift_ = binary_shift - exponent;
    five_power_ = power<std::int64_t>(5, exponent);

    bool damage_rounds_up = false;
    damage_tie_ = false;
    std::int64_t whole_spacings = std::int64_t{damage} << std::max(-binary_shift, 0);
    if (binary_shift > 0) {
        whole_spacings = damage >> binary_shift;
        const std::int64_t twice_remainder = 2 * (damage - (whole_spacings << binary_shift));
        const std::int64_t spacing = std::int64_t{1} << binary_shift;
        damage_rounds_up = twice_remainder > spacing;
        damage_tie_ = twice_remainder == spacing;
    }
    whole_is_odd_ = (whole_spacings & 1) != 0;
    lower_damage_ = whole_spacings + damage_rounds_up;

    denominator_ = shift_ >= 1 ? five_power_ : five_power_ << -shift_;
    const std::int64_t half_spread = shift_ >= 1 ? std::int64_t{1} << (shift_ - 1) : 0;
    const std::int64_t scale = shift_ >= 1 ? std::int64_t{1} << shift_ : 1;
    const std::int64_t lowest_numerator = lower_damage_ * scale - half_spread;
    const std::int64_t highest_numerator = (lower_damage_ + damage_tie_) * scale + half_spread;
    // numerator/denominator rounded with ties down, and with ties up.
    const std::int64_t lowest_units =
        floor_div(2 * lowest_numerator + denominator_ - 1, 2 * denominator_);
    const std::int64_t highest_units =
        floor_div(2 * highest_numerator + denominator_, 2 * denominator_);
    if (lowest_units == highest_units)
        constant_units_ = lowest_units;
    // The numerators span at most 2^(shift+1) < 5^e/2, so the strike is one of two.
    nearest_units_ = floor_div(2 * lowest_numerator + denominator_, 2 * denominator_);
    for (int tie = 0; tie < 2; ++tie) {
        twice_below_threshold_[tie] = 2 * denominator_ * (nearest_units_ + 1) - denominator_ -
                                      2 * (lower_damage_ + tie) * scale;
    }

    if (shift_ >= 1 && !damage_tie_) {
        const std::uint64_t half_spacing = std::uint64_t{1} << (shift_ - 1);
        const auto five_nearest = static_cast<std::uint64_t>(nearest_units_ * five_power_);
        plain_strike_ = PlainStrike{
            (std::uint64_t{1} << shift_) - 1,
            half_spacing,
            static_cast<std::int64_t>(half_spacing) - floor_div(-twice_below_threshold_[0], 2),
            five_nearest,
            five_nearest + static_cast<std::uint64_t>(five_power_),
            nearest_units_};
    }

    const Wide floor = std::max(Wide{1} << binade, power<Wide>(10, exponent + 14));
    const Wide two_spacings = binary_shift >= 0 ? Wide{2} << binary_shift : 2;
    const Wide bound = floor + static_cast<Wide>(damage) + two_spacings;
    lowest_digits_ = static_cast<std::int64_t>((bound + quantum - 1) / quantum);
    residue_bits_ = std::max(shift_, 0) + 1;
}

std::int64_t WideRegion::strike_units(std::int64_t digits) const {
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
        // −φ: how far digits·5^e lies above m·2^shift.
        const std::int64_t below =
            static_cast<std::int64_t>(fraction) - (std::int64_t{rounds_up} << shift_);
        const bool m_is_odd = floor_is_odd != rounds_up;
        const std::int64_t threshold =
            twice_below_threshold_[damage_tie_ & (m_is_odd != whole_is_odd_)];
        return nearest_units_ + (2 * below >= threshold);
    }
    const bool m_is_odd = shift_ == 0 && (digits & 1) != 0;
    const std::int64_t damage = lower_damage_ + (damage_tie_ && m_is_odd != whole_is_odd_);
    const std::int64_t units = floor_div(damage, denominator_);
    const std::int64_t twice_rest = 2 * (damage - units * denominator_);
    if (twice_rest != denominator_)
        return twice_rest > denominator_ ? units + 1 : units;
    // A tie goes to even digits.
    return ((digits - units) & 1) != 0 ? units + 1 : units;
}

namespace {

WideRun run_at_constant_strike(const WideRegion& region, std::int64_t digits, std::int64_t units,
                               std::uint64_t limit) {
    if (units == 0)
        return {digits, 0, true};
    const auto held = static_cast<std::uint64_t>((digits - region.lowest_digits()) / units);
    const std::uint64_t strikes = std::min(held + 1, limit);
    return {digits - static_cast<std::int64_t>(strikes) * units, strikes, false};
}

// The strikes from cycle_start on repeat every strikes − cycle_start strikes: whole cycles
// are skipped at once.
WideRun skip_cycles(const WideRegion& region, std::int64_t start, const std::uint32_t* taken,
                    std::uint64_t cycle_start, std::uint64_t strikes, std::uint64_t limit) {
    const std::uint64_t cycle = strikes - cycle_start;
    const std::int64_t drop = taken[strikes] - taken[cycle_start];
    if (drop == 0)
        return {start - taken[strikes], strikes, true};
    const std::int64_t lowest = region.lowest_digits();
    const std::int64_t cycle_digits = start - taken[cycle_start];
    const auto at = [&](std::uint64_t n) {
        if (n <= strikes)
            return start - taken[n];
        const std::uint64_t into = n - cycle_start;
        return start - taken[cycle_start + into % cycle] -
               static_cast<std::int64_t>(into / cycle) * drop;
    };
    // The last strike count still held lies within one cycle after whole ones.
    const std::int64_t cycles = (cycle_digits - lowest) / drop;
    const std::int64_t most_taken = start - lowest - cycles * drop;
    const std::uint32_t* const first = taken + cycle_start;
    const std::uint32_t* const beyond = std::partition_point(
        first, first + cycle, [&](std::uint32_t value) { return value <= most_taken; });
    const std::uint64_t last_held = cycle_start + static_cast<std::uint64_t>(cycles) * cycle +
                                    static_cast<std::uint64_t>(beyond - first) - 1;
    const std::uint64_t end = std::min(last_held + 1, limit);
    return {at(end), end, false};
}

// What a check for a cycle gives while it sees none.
constexpr std::uint64_t no_cycle = std::numeric_limits<std::uint64_t>::max();

// Sees a cycle as soon as a residue comes back, with a bit per residue.
class SeenResidues {
  public:
    SeenResidues(std::vector<std::uint64_t>& words, std::uint32_t residues)
        : words_(words), mask_(residues - 1) {
        words_.assign(residues / 64 + 1, 0);
    }
    // The check after `residues` strikes sees a cycle at the latest: the residue after them
    // came before.
    static std::uint64_t most_strikes(std::uint64_t residues) { return residues; }

    // Where the strikes after `strikes` start to repeat those after an earlier count, or
    // no_cycle; so_far is the quanta taken after them.
    std::uint64_t cycle_start(const std::uint32_t* taken, std::uint64_t strikes,
                              std::uint32_t so_far) {
        const std::uint32_t slot = so_far & mask_;
        std::uint64_t& word = words_[slot / 64];
        const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
        if ((word & bit) == 0) {
            word |= bit;
            return no_cycle;
        }
        // The first residue to come back was seen exactly once before.
        const std::uint32_t* const earlier = std::find_if(
            taken, taken + strikes, [&](std::uint32_t value) { return (value & mask_) == slot; });
        return static_cast<std::uint64_t>(earlier - taken);
    }

  private:
    std::vector<std::uint64_t>& words_;
    std::uint32_t mask_;
};

// Sees a cycle where the residue after crossing a mark, a multiple of a spacing 2^j of the
// quanta taken, comes back. A strike takes at most 64 quanta, so after a crossing the
// residue is one of 64 past one of at most 64 marks a turn, and a check per strike is a
// single comparison. The strikes from a residue's first return on are a cycle, which
// crosses a mark within `spacing` strikes: seen that many strikes after a bit per residue.
class CrossedResidues {
  public:
    static constexpr std::int64_t most_units = 64;

    explicit CrossedResidues(std::uint32_t residues)
        : marks_mask_(residues / spacing_of(residues) - 1),
          spacing_(spacing_of(residues)),
          next_mark_(spacing_) {
        landed_[0] = 1;  // the start, on mark 0
        landed_after_[0][0] = 0;
    }
    static std::uint64_t most_strikes(std::uint64_t residues) {
        return residues + spacing_of(residues);
    }

    std::uint64_t cycle_start(const std::uint32_t*, std::uint64_t strikes, std::uint32_t so_far) {
        if (so_far < next_mark_) [[likely]]
            return no_cycle;
        const std::uint32_t past = so_far & (spacing_ - 1);
        assert(past < most_units);
        next_mark_ = so_far - past + spacing_;
        const std::uint32_t mark = (so_far / spacing_) & marks_mask_;
        const std::uint64_t bit = std::uint64_t{1} << past;
        if ((landed_[mark] & bit) != 0)
            return landed_after_[mark][past];
        landed_[mark] |= bit;
        landed_after_[mark][past] = static_cast<std::uint32_t>(strikes);
        return no_cycle;
    }

  private:
    static constexpr std::uint32_t most_marks = 64;
    static std::uint32_t spacing_of(std::uint64_t residues) {
        return static_cast<std::uint32_t>(std::min<std::uint64_t>(
            residues, std::max<std::uint64_t>(residues / most_marks, most_units)));
    }

    std::uint32_t marks_mask_;  // marks a turn, less one
    std::uint32_t spacing_;
    std::uint32_t next_mark_;                // in quanta taken
    std::uint64_t landed_[most_marks] = {};  // per mark, the residues past it landed on
    // After how many strikes; read only where landed_ says it was written.
    std::uint32_t landed_after_[most_marks][most_units];
};

// The strike is a function of the digits' residue mod 2^residue_bits, so once a residue
// comes back after λ strikes that took Λ off, every further λ strikes take Λ off again, as
// long as the digits stay in the region. strike(digits, carried) gives the quanta of one
// strike and carries a value along to the new digits, from carried; cycles tells when the
// strikes repeat.
template <typename Strike, typename Cycles>
WideRun run_until_cycle(const WideRegion& region, std::int64_t start, std::uint64_t limit,
                        WideScratch& scratch, Strike strike, std::uint64_t carried, Cycles cycles) {
    // With a bit per residue a cycle is seen within 2^(shift+1) strikes of at most
    // 10^−e·damage + 2 quanta; the quantum is 4.5 spacings of doubles or more, so
    // 2^(shift+1) <= 10^e/4.5 and all of them take off less than 2^30 quanta. With the
    // crossings, within twice as many strikes of at most 64 quanta.
    const std::uint64_t most_strikes =
        Cycles::most_strikes(std::uint64_t{1} << region.residue_bits());
    // The quanta taken after each strike. The buffer only grows, doubling, so that a short
    // cycle writes few slots and later regions reuse them.
    std::vector<std::uint32_t>& taken = scratch.taken_after;
    // The check after most_strikes strikes sees a cycle at the latest.
    const std::size_t most_slots = most_strikes + 2;
    if (taken.size() < 2)
        taken.resize(std::min<std::size_t>(most_slots, 1024));
    taken[0] = 0;
    const std::int64_t lowest = region.lowest_digits();

    // The digits are start − so_far, held while so_far <= held; kept out of the loop, as
    // every instruction a strike saves counts.
    const auto held = static_cast<std::uint64_t>(start - lowest);
    std::uint32_t so_far = 0;
    std::uint64_t strikes = 0;
    while (true) {
        std::uint32_t* const noted = taken.data();
        const std::uint64_t stop = std::min<std::uint64_t>(limit, taken.size() - 1);
        for (; strikes < stop && so_far <= held; ++strikes) {
            if (const std::uint64_t from = cycles.cycle_start(noted, strikes, so_far);
                from != no_cycle) [[unlikely]]
                return skip_cycles(region, start, noted, from, strikes, limit);
            so_far += static_cast<std::uint32_t>(strike(start - so_far, carried));
            assert(so_far < std::uint32_t{1} << 30);
            noted[strikes + 1] = so_far;
        }
        if (strikes == limit || so_far > held)
            return {start - so_far, strikes, false};
        assert(taken.size() < most_slots);
        taken.resize(std::min(2 * taken.size(), most_slots));
    }
}

template <typename Strike>
WideRun run_until_cycle(const WideRegion& region, std::int64_t digits, std::uint64_t limit,
                        WideScratch& scratch, Strike strike, std::uint64_t carried) {
    const auto residues = std::uint32_t{1} << region.residue_bits();
    // A strike of no quanta would never cross.
    if (region.residue_bits() >= 2 && region.least_units() >= 1 &&
        region.least_units() + 1 <= CrossedResidues::most_units)
        return run_until_cycle(region, digits, limit, scratch, strike, carried,
                               CrossedResidues(residues));
    return run_until_cycle(region, digits, limit, scratch, strike, carried,
                           SeenResidues(scratch.seen_residues, residues));
}

WideRun run_until_cycle(const WideRegion& region, std::int64_t digits, std::uint64_t limit,
                        WideScratch& scratch) {
    // Either strike carries digits·5^e (mod 2^64) along, the plain one lifted by its half
    // spacing; a strike of u quanta lowers either by u·5^e.
    const std::uint64_t five_power = region.five_power();
    const std::uint64_t product = static_cast<std::uint64_t>(digits) * five_power;
    const auto any_strike = [&region, five_power](std::int64_t at, std::uint64_t& carried) {
        const std::int64_t units = region.strike_units(at);
        carried -= static_cast<std::uint64_t>(units) * five_power;
        return units;
    };
    const std::optional<WideRegion::PlainStrike> plain = region.plain_strike();
    if (!plain)
        return run_until_cycle(region, digits, limit, scratch, any_strike, product);
    return run_until_cycle(
        region, digits, limit, scratch,
        [&any_strike, plain = *plain](std::int64_t at, std::uint64_t& lifted) {
            const std::int64_t units = plain.units(lifted);
            return units >= 0 ? units : any_strike(at, lifted);
        },
        product + plain->half_spacing);
}

}  // namespace

WideRun walk_in_region(const WideRegion& region, std::int64_t digits, std::uint64_t limit,
                       WideScratch& scratch) {
    assert(region.holds(digits));
    if (const std::optional<std::int64_t> units = region.constant_units())
        return run_at_constant_strike(region, digits, *units, limit);
    return run_until_cycle(region, digits, limit, scratch);
}

namespace {

// Counted where that pays (wide_count.h), walked everywhere else.
WideRun run_in_region(const WideRegion& region, std::int64_t digits, std::uint64_t limit,
                      WideScratch& scratch) {
    if (!region.constant_units()) {
        const ResidueStrike strike{region.residue_bits(), region.five_power(),
                                   region.lowest_digits(),
                                   [&region](std::int64_t at) { return region.strike_units(at); }};
        if (const std::optional<WideRun> counted = count_in_region(strike, digits, limit))
            return *counted;
    }
    return walk_in_region(region, digits, limit, scratch);
}

}  // namespace

std::optional<WideRun> WideStrikes::run(WrittenDecimal hp, std::int32_t damage,
                                        std::uint64_t limit) {
    const WideRegion region(hp, damage);
    if (!region.holds(hp.digits))
        return std::nullopt;
    WideScratch scratch{taken_after_, seen_residues_};
    return run_in_region(region, hp.digits, limit, scratch);
}

}  // namespace velmoth
