// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "rules/fast_fight/wide_region.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "rules/fast_fight/integer_arithmetic.h"

namespace velmoth {
namespace {

// Values up to 10^24 need more than 64 bits.
using Wide = unsigned __int128;

int binade_of(Wide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    const auto low = static_cast<std::uint64_t>(value);
    return high != 0 ? 127 - std::countl_zero(high) : 63 - std::countl_zero(low);
}

// Half a spacing of doubles in ticks, 2^(shift−1); none where the read is exact (shift <= 0).
std::int64_t half_spacing_of(int shift) {
    return shift >= 1 ? std::int64_t{1} << (shift - 1) : 0;
}

}  // namespace

// With e the exponent, a tick is 2^e: the quantum 10^e is 5^e ticks and a spacing of
// doubles s = 2^(b−52), in the binade [2^b, 2^(b+1)), is 2^shift ticks. While
// X = digits·10^e >= max(2^b, 10^(e+14)) + damage + 2s, the literal strike
// read(write(read(X) − damage)) is, exactly:
//   read(X) = s·m, m = X/s rounded half to even (X lies in the binade);
//   s·m − damage lies at least s above the floor, so the subtraction gives s·M with
//   M = m − damage/s rounded half to even: m − D, or at a tie of doubles (the damage an
//   odd number of half spacings) D or D + 1 as the parity of m decides;
//   its text keeps the quantum 10^e, and its digits are s·M/10^e rounded half to even.
// If shift >= 1, let below = digits·5^e − m·2^shift (at most half a spacing either way):
// the new digits are digits − round((D·2^shift + below)/5^e), never a tie as 5^e is odd.
// below and the parity of m depend on digits·5^e mod 2^(shift+1), so on digits mod
// 2^(shift+1). If shift <= 0 the read is exact and the strike is D/(5^e·2^−shift)
// rounded half to even digits: it depends on the parity of digits at most.
WideRegion::WideRegion(WrittenDecimal hp, std::int32_t damage) {
    assert(hp.exponent >= 1 && hp.exponent <= 9);
    assert(hp.digits >= power<std::int64_t>(10, 14) && hp.digits < power<std::int64_t>(10, 15));
    assert(damage >= 1);
    const int exponent = hp.exponent;
    const Wide quantum = power<Wide>(10, exponent);
    const int binade = binade_of(static_cast<Wide>(hp.digits) * quantum);
    const int spacing_exponent = binade - 52;  // s = 2^spacing_exponent
    shift_ = spacing_exponent - exponent;
    five_power_ = power<std::int64_t>(5, exponent);

    bool damage_rounds_up = false;
    damage_tie_ = false;
    std::int64_t whole_spacings = std::int64_t{damage} << std::max(-spacing_exponent, 0);
    if (spacing_exponent > 0) {
        whole_spacings = damage >> spacing_exponent;
        const std::int64_t twice_remainder = 2 * (damage - (whole_spacings << spacing_exponent));
        const std::int64_t spacing = std::int64_t{1} << spacing_exponent;
        damage_rounds_up = twice_remainder > spacing;
        damage_tie_ = twice_remainder == spacing;
    }
    whole_is_odd_ = (whole_spacings & 1) != 0;
    lower_damage_ = whole_spacings + damage_rounds_up;

    // A strike is numerator/denominator quanta, rounded: (D·2^shift + below)/5^e, or
    // D/(5^e·2^−shift) where shift <= 0 (below is 0 there).
    denominator_ = shift_ >= 1 ? five_power_ : five_power_ << -shift_;
    const std::int64_t half_spacing = half_spacing_of(shift_);
    const std::int64_t spacing = shift_ >= 1 ? std::int64_t{1} << shift_ : 1;
    const std::int64_t lowest_numerator = lower_damage_ * spacing - half_spacing;
    const std::int64_t highest_numerator = (lower_damage_ + damage_tie_) * spacing + half_spacing;
    // numerator/denominator rounded with ties down, and with ties up.
    const std::int64_t lowest_quanta =
        floor_div(2 * lowest_numerator + denominator_ - 1, 2 * denominator_);
    const std::int64_t highest_quanta =
        floor_div(2 * highest_numerator + denominator_, 2 * denominator_);
    if (lowest_quanta == highest_quanta)
        constant_quanta_ = lowest_quanta;
    // The quantum is more than 4.5 spacings (s <= 2^−52·X < 2^−52·10^(e+15) < 10^e/4.5),
    // so the numerators span at most 2^(shift+1) < 5^e/2: the strike takes nearest_quanta
    // or one more.
    nearest_quanta_ = floor_div(2 * lowest_numerator + denominator_, 2 * denominator_);
    // One more where (D'·2^shift + below)/5^e > nearest + 1/2, D' = D + tie, that is where
    // 2·below > (2·nearest + 1)·5^e − 2·D'·2^shift; the right side is odd, so >= is the same.
    for (int tie = 0; tie < 2; ++tie) {
        twice_below_threshold_[tie] = 2 * denominator_ * (nearest_quanta_ + 1) - denominator_ -
                                      2 * (lower_damage_ + tie) * spacing;
    }

    // The read and the subtraction are each off by at most half a spacing, so from
    // floor + damage + 2s the difference stays at least s above the floor.
    const Wide floor = std::max(Wide{1} << binade, power<Wide>(10, exponent + 14));
    const Wide two_spacings = spacing_exponent >= 0 ? Wide{2} << spacing_exponent : 2;
    const Wide bound = floor + static_cast<Wide>(damage) + two_spacings;
    lowest_digits_ = static_cast<std::int64_t>((bound + quantum - 1) / quantum);
    residue_bits_ = std::max(shift_, 0) + 1;
}

// A strike's numerator D'·2^shift + below lies from its lowest, D·2^shift − 2^(shift−1), to
// 2^shift above it, or 2^(shift+1) at a tie of doubles (D' = D or D + 1). Modulo 2^shift it is
// digits·5^e, and so it is modulo 2^(shift+1) at a tie of doubles, where M = m − D' is even:
// the low bits of lifted are how far it lies above the lowest, but for its two ends, both 0,
// between which a tie of the read decides. A strike takes one more quantum where
// 2·below >= T = twice_below_threshold_[0] (the upper strike of a tie: a threshold 2^shift
// lower, and a numerator 2^shift higher), that is where below + 2^(shift−1) >=
// 2^(shift−1) − floor(−T/2). lifted wraps modulo 2^64: only its low bits are read. Where
// the read is exact (shift <= 0, below 2^55) no bit is read: every strike is the region's
// own, which depends on the parity of the digits at most.
WideRegion::PlainStrike::PlainStrike(const WideRegion& region, std::int64_t digits)
    : region_(&region),
      lifted_(static_cast<std::uint64_t>(digits) * static_cast<std::uint64_t>(region.five_power_) +
              static_cast<std::uint64_t>(half_spacing_of(region.shift_)) -
              (static_cast<std::uint64_t>(region.lower_damage_) << std::max(region.shift_, 0))),
      fraction_mask_(
          region.shift_ >= 1 ? (std::uint64_t{1} << (region.shift_ + region.damage_tie_)) - 1 : 0),
      lifted_threshold_(half_spacing_of(region.shift_) -
                        floor_div(-region.twice_below_threshold_[0], 2)),
      nearest_ticks_(static_cast<std::uint64_t>(region.nearest_quanta_ * region.five_power_)),
      more_ticks_(nearest_ticks_ + static_cast<std::uint64_t>(region.five_power_)),
      nearest_quanta_(region.nearest_quanta_) {
    assert(region.holds(digits));
}

std::int64_t WideRegion::PlainStrike::strike_quanta_out_of_line(const WideRegion& region,
                                                                std::int64_t digits) {
    return region.strike_quanta(digits);
}

}  // namespace velmoth
