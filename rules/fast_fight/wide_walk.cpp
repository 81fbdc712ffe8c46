// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "rules/fast_fight/wide_walk.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace velmoth {
namespace {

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

// Sees a cycle where the residue after crossing a mark, a multiple of the mark spacing in
// quanta taken, comes back; a check per strike is a single comparison. The spacing is at
// least most_quanta, so a strike of 1 to most_quanta quanta crosses at most one mark and
// lands less than most_quanta past it: landed_after_ has a slot for each. It is at least
// residues / most_marks, so a turn has at most most_marks marks. The strikes from a
// residue's first return on are a cycle, which crosses a mark within `spacing` strikes:
// seen that many strikes after a bit per residue would see it.
class CrossedResidues {
  public:
    static constexpr std::int64_t most_quanta = 64;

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
        assert(past < most_quanta);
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
            residues, std::max<std::uint64_t>(residues / most_marks, most_quanta)));
    }

    std::uint32_t marks_mask_;  // marks a turn, less one
    std::uint32_t spacing_;
    std::uint32_t next_mark_;                // in quanta taken
    std::uint64_t landed_[most_marks] = {};  // per mark, the residues past it landed on
    // After how many strikes; read only where landed_ says it was written.
    std::uint32_t landed_after_[most_marks][most_quanta];
};

// The strike is a function of the digits' residue mod 2^residue_bits, so once a residue
// comes back after `cycle` strikes that took `drop` quanta, every further `cycle` strikes
// take `drop` again, as long as the digits stay in the region. cycles tells when the
// strikes repeat.
template <typename Cycles>
WideRun walk_until_cycle(const WideRegion& region, std::int64_t start, std::uint64_t limit,
                         std::vector<std::uint32_t>& taken, Cycles cycles) {
    // With a bit per residue a cycle is seen within 2^(shift+1) strikes of at most
    // 10^−e·damage + 2 quanta; the quantum is more than 4.5 spacings of doubles, so
    // 2^(shift+1) < 5^e/2 and they take off less than 5^e/2·(2^31/10^e + 2) < 2^30 quanta.
    // With the crossings, within residues + spacing <= 2^(shift+2) strikes of at most 64.
    const std::uint64_t most_strikes =
        Cycles::most_strikes(std::uint64_t{1} << region.residue_bits());
    // The quanta taken after each strike. The buffer only grows, doubling, so that a short
    // cycle writes few slots and later regions reuse them.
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
    WideRegion::PlainStrike strike(region, start);
    while (true) {
        std::uint32_t* const noted = taken.data();
        const std::uint64_t stop = std::min<std::uint64_t>(limit, taken.size() - 1);
        for (; strikes < stop && so_far <= held; ++strikes) {
            if (const std::uint64_t from = cycles.cycle_start(noted, strikes, so_far);
                from != no_cycle) [[unlikely]]
                return skip_cycles(region, start, noted, from, strikes, limit);
            so_far += static_cast<std::uint32_t>(strike(start - so_far));
            assert(so_far < std::uint32_t{1} << 30);
            noted[strikes + 1] = so_far;
        }
        if (strikes == limit || so_far > held)
            return {start - so_far, strikes, false};
        assert(taken.size() < most_slots);
        taken.resize(std::min(2 * taken.size(), most_slots));
    }
}

}  // namespace

WideRun walk_region(const WideRegion& region, std::int64_t digits, std::uint64_t limit,
                    WalkBuffers& buffers) {
    assert(region.holds(digits));
    const auto residues = std::uint32_t{1} << region.residue_bits();
    // Only states the library can be given need this faster cycle check, but with the plain
    // strike it holds them within 5 ms: the slowest found took 10.6 ms without the two. A
    // strike of no quanta would never cross a mark.
    if (region.residue_bits() >= 2 && region.nearest_quanta() >= 1 &&
        region.nearest_quanta() + 1 <= CrossedResidues::most_quanta)
        return walk_until_cycle(region, digits, limit, buffers.taken_after,
                                CrossedResidues(residues));
    return walk_until_cycle(region, digits, limit, buffers.taken_after,
                            SeenResidues(buffers.seen_residues, residues));
}

}  // namespace velmoth
