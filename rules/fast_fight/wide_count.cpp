// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "rules/fast_fight/wide_count.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

namespace velmoth {
namespace {

// Below this the walk round a cycle costs about as much as settling the phases.
constexpr int counted_from_bits = 15;
// Arcs mapped while settling; a set that needs more is too ragged for the count to pay.
// Sets that settle within it have never had more than about 28 arcs on the way.
constexpr int settle_budget = 512;
constexpr std::size_t most_arcs = 32;
// Runs this short are walked: every strike lowers the digits, or is the last.
constexpr std::uint64_t walked_up_to = 2048;
// Digits that stick within this many strikes are walked too: the walk sees it at once.
constexpr int sticking_within = 8;

using Arcs = std::vector<PhaseArc>;

// Σ_{i<n} ⌊(a·i + b)/m⌋, by Euclid's reduction of the lattice points under a line.
std::uint64_t floor_sum(std::uint64_t n, std::uint64_t m, std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    while (true) {
        if (a >= m) {
            sum += n * (n - 1) / 2 * (a / m);
            a %= m;
        }
        if (b >= m) {
            sum += n * (b / m);
            b %= m;
        }
        const std::uint64_t top = a * n + b;
        if (top < m)
            return sum;
        n = top / m;
        b = top % m;
        std::swap(m, a);
    }
}

// The least x >= 0 with low <= a·x mod m <= high; 0 <= low <= high < m, a coprime to m.
std::int64_t least_multiple_in(std::int64_t a, std::int64_t m, std::int64_t low,
                               std::int64_t high) {
    if (low == 0)
        return 0;
    const std::int64_t x = (low + a - 1) / a;
    if (a * x <= high)
        return x;
    // No multiple of a lies in [low, high], so low mod a <= high mod a, both above 0.
    // a·x − m·y falls in [low, high] exactly when [low + m·y, high + m·y] holds a multiple of
    // a, that is when m·y mod a lies in [a − high mod a, a − low mod a]; the least such y
    // gives the least x.
    const std::int64_t y = least_multiple_in(m % a, a, a - high % a, a - low % a);
    return (low + m * y + a - 1) / a;
}

// The circle of phases, and where the digits lie on it.
struct Circle {
    std::uint64_t size;  // 2^residue_bits
    std::uint64_t step;  // one digit more moves the phase by 5^e
    std::uint64_t offset;

    explicit Circle(const ResidueStrike& strike)
        : size(std::uint64_t{1} << strike.residue_bits),
          step(strike.five_power & (size - 1)),
          offset(size / 4) {}
    std::uint64_t mask() const { return size - 1; }
    std::uint64_t phase(std::int64_t digits) const {
        return (static_cast<std::uint64_t>(digits) * step + offset) & mask();
    }
};

// A stretch of phases on which the strike takes the same quanta, and moves the phase back
// by shift around the circle.
struct Piece {
    PhaseArc arc;
    std::int64_t units;
    std::uint64_t shift;
};

// With K = residue_bits − 1, the two halves of the circle hold the phases whose double m of
// the read is even and odd; within a half the phase less 2^(K−1) is how far the digits lie
// above m in spacings of doubles, which decides the strike by a single threshold. Phase 0 of
// a half is a tie of doubles, where the read rounds to the even m. So each half is one phase
// of its own and two runs of constant quanta, whose boundary a binary search finds.
std::vector<Piece> strike_pieces(const ResidueStrike& strike, const Circle& circle) {
    std::uint64_t inverse = circle.step;  // of 5^e mod 2^64, by Newton's iteration
    for (int i = 0; i < 5; ++i)
        inverse *= 2 - circle.step * inverse;
    const std::int64_t lowest = strike.lowest_digits;
    const std::uint64_t lowest_phase = circle.phase(lowest);
    const auto units_at = [&](std::uint64_t phase) {
        const std::uint64_t ahead = ((phase - lowest_phase) * inverse) & circle.mask();
        return strike.units(lowest + static_cast<std::int64_t>(ahead));
    };

    std::vector<Piece> pieces;
    const auto add = [&](std::uint64_t begin, std::uint64_t end, std::int64_t units) {
        if (!pieces.empty() && pieces.back().units == units) {
            pieces.back().arc.end = static_cast<std::uint32_t>(end);
            return;
        }
        const std::uint64_t shift =
            (circle.size - static_cast<std::uint64_t>(units) * circle.step % circle.size) &
            circle.mask();
        pieces.push_back(
            {{static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end)}, units, shift});
    };
    const std::uint64_t half = circle.size / 2;
    for (std::uint64_t base = 0; base < circle.size; base += half) {
        add(base, base + 1, units_at(base));
        const std::int64_t below = units_at(base + 1);
        const std::int64_t above = units_at(base + half - 1);
        std::uint64_t low = 1;
        std::uint64_t high = half - 1;
        if (below == above) {
            high = half;
        } else {
            assert(above == below + 1);
            while (high - low > 1) {
                const std::uint64_t middle = low + (high - low) / 2;
                (units_at(base + middle) == below ? low : high) = middle;
            }
        }
        add(base + 1, base + high, below);
        if (high < half)
            add(base + high, base + half, above);
    }
    return pieces;
}

// The image of arcs under the strike, into images (its memory reused). Within a piece the
// strike is a translation, so only the arcs that meet the piece are moved.
void image(const Arcs& arcs, const std::vector<Piece>& pieces, const Circle& circle, Arcs& images) {
    images.clear();
    for (const Piece& piece : pieces) {
        auto arc = std::ranges::upper_bound(arcs, piece.arc.begin, {}, &PhaseArc::end);
        for (; arc != arcs.end() && arc->begin < piece.arc.end; ++arc) {
            const std::uint32_t begin = std::max(arc->begin, piece.arc.begin);
            const std::uint32_t end = std::min(arc->end, piece.arc.end);
            const auto moved = static_cast<std::uint32_t>((begin + piece.shift) & circle.mask());
            const std::uint32_t moved_end = moved + (end - begin);
            if (moved_end <= circle.size) {
                images.push_back({moved, moved_end});
            } else {
                images.push_back({moved, static_cast<std::uint32_t>(circle.size)});
                images.push_back({0, static_cast<std::uint32_t>(moved_end - circle.size)});
            }
        }
    }
    std::ranges::sort(images, {}, &PhaseArc::begin);
    std::size_t merged = 0;
    for (const PhaseArc& next : images) {
        if (merged > 0 && next.begin <= images[merged - 1].end)
            images[merged - 1].end = std::max(images[merged - 1].end, next.end);
        else
            images[merged++] = next;
    }
    images.resize(merged);
}

[[maybe_unused]] bool inside(const Arcs& inner, const Arcs& outer) {
    auto around = outer.begin();
    for (const PhaseArc& arc : inner) {
        while (around != outer.end() && around->end < arc.end)
            ++around;
        if (around == outer.end() || around->begin > arc.begin)
            return false;
    }
    return true;
}

// The digits whose phase is settled, among all integers.
class SettledDigits {
  public:
    SettledDigits(const Circle& circle, Arcs arcs) : circle_(circle), arcs_(std::move(arcs)) {
        for (const PhaseArc& arc : arcs_)
            per_circle_ += arc.end - arc.begin;
    }

    bool holds(std::int64_t digits) const {
        const std::uint64_t phase = circle_.phase(digits);
        const auto after = std::ranges::upper_bound(arcs_, phase, {}, &PhaseArc::begin);
        return after != arcs_.begin() && phase < std::prev(after)->end;
    }

    // How many lie in [low, high]: whole turns of the circle, then per arc the digits j ahead
    // of low whose phase, less the arc's begin, is below its width w. With y = j·5^e + b that
    // is ⌊y/N⌋ − ⌊(y − w)/N⌋ = 1, a difference of two floor sums.
    std::uint64_t count(std::int64_t low, std::int64_t high) const {
        if (high < low)
            return 0;
        const auto digits = static_cast<std::uint64_t>(high - low) + 1;
        const std::uint64_t rest = digits % circle_.size;
        std::uint64_t total = digits / circle_.size * per_circle_;
        const std::uint64_t low_phase = circle_.phase(low);
        for (const PhaseArc& arc : arcs_) {
            const std::uint64_t b = ((low_phase - arc.begin) & circle_.mask()) + circle_.size;
            total += floor_sum(rest, circle_.size, circle_.step, b) -
                     floor_sum(rest, circle_.size, circle_.step, b - (arc.end - arc.begin));
        }
        return total;
    }

    // The least settled digits at or above low.
    std::int64_t first_from(std::int64_t low) const { return low + nearest(low, circle_.step); }
    // The greatest settled digits at or below high.
    std::int64_t last_to(std::int64_t high) const {
        return high - nearest(high, circle_.size - circle_.step);
    }

    // The settled digits r places below x, itself settled; r below the count per circle.
    std::int64_t places_below(std::int64_t x, std::uint64_t r) const {
        // The answer is the highest y with more than r settled digits in [y, x]. A guess from
        // their density is close to it; a window that doubles from the guess brackets it, and
        // the counts from the guess to the window's ends cover short ranges, which are cheap.
        const auto size = static_cast<std::int64_t>(circle_.size);
        const auto spread = static_cast<std::int64_t>(r * circle_.size / per_circle_);
        const std::int64_t guess = std::max(x - spread, x - size + 1);
        const std::uint64_t at_guess = count(guess, x);
        const auto holds_more = [&](std::int64_t y) {
            const std::uint64_t from_y =
                y <= guess ? at_guess + count(y, guess - 1) : at_guess - count(guess, y - 1);
            return from_y > r;
        };
        std::int64_t low = guess;  // holds more than r from here
        std::int64_t high = guess;
        if (at_guess > r) {
            for (std::int64_t step = 8;; step *= 2) {
                high = std::min(low + step, x + 1);
                if (high > x || !holds_more(high))
                    break;
                low = high;
            }
            --high;
        } else {
            for (std::int64_t step = 8;; step *= 2) {
                low = std::max(high - step, x - size + 1);
                if (holds_more(low))
                    break;
                high = low;
            }
            --high;
        }
        while (low < high) {
            const std::int64_t middle = high - (high - low) / 2;
            if (holds_more(middle))
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    }

    std::uint64_t per_circle() const { return per_circle_; }

  private:
    // The fewest moves of step from the phase of digits onto a settled phase.
    std::int64_t nearest(std::int64_t digits, std::uint64_t step) const {
        const std::uint64_t phase = circle_.phase(digits);
        const auto size = static_cast<std::int64_t>(circle_.size);
        std::int64_t fewest = std::numeric_limits<std::int64_t>::max();
        for (const PhaseArc& arc : arcs_) {
            const std::uint64_t low = (arc.begin - phase) & circle_.mask();
            const std::uint64_t high = (arc.end - 1 - phase) & circle_.mask();
            if (low > high)
                return 0;  // the arc wraps past the phase itself
            fewest = std::min(fewest, least_multiple_in(static_cast<std::int64_t>(step), size,
                                                        static_cast<std::int64_t>(low),
                                                        static_cast<std::int64_t>(high)));
        }
        return fewest;
    }

    Circle circle_;
    Arcs arcs_;
    std::uint64_t per_circle_ = 0;
};

std::optional<Arcs> settle(const ResidueStrike& strike, const Circle& circle, int budget) {
    const std::vector<Piece> pieces = strike_pieces(strike, circle);
    Arcs phases{{0, static_cast<std::uint32_t>(circle.size)}};
    Arcs next;
    for (int mapped = 0; mapped <= budget;) {
        mapped += static_cast<int>(phases.size());
        image(phases, pieces, circle, next);
        assert(inside(next, phases));
        if (next.size() > most_arcs)
            return std::nullopt;
        if (next == phases)
            return phases;
        std::swap(phases, next);
    }
    return std::nullopt;
}

// How many settled digits a strike from settled x moves it back: the same at every one.
std::uint64_t places_struck(const SettledDigits& settled, const ResidueStrike& strike,
                            std::int64_t x) {
    return settled.count(x - strike.units(x) + 1, x);
}

// The n-th settled digits at or above low, n >= 1.
std::int64_t nth_from(const SettledDigits& settled, std::int64_t low, std::uint64_t n) {
    std::int64_t x = settled.first_from(low);
    for (; n > 1; --n)
        x = settled.first_from(x + 1);
    return x;
}

// The n-th settled digits at or below high, n >= 1.
std::int64_t nth_to(const SettledDigits& settled, std::int64_t high, std::uint64_t n) {
    std::int64_t x = settled.last_to(high);
    for (; n > 1; --n)
        x = settled.last_to(x - 1);
    return x;
}

}  // namespace

std::uint32_t phase_of(const ResidueStrike& strike, std::int64_t digits) {
    return static_cast<std::uint32_t>(Circle(strike).phase(digits));
}

std::optional<std::vector<PhaseArc>> settled_phases(const ResidueStrike& strike, int budget) {
    return settle(strike, Circle(strike), budget);
}

// From settled x the strikes step back through the settled digits σ places at a time, so
// of the c settled digits in [lowest, x] the region strikes from ⌈c/σ⌉ before the digits
// leave it. Each answer is checked against a literal strike before it is given.
std::optional<WideRun> count_in_region(const ResidueStrike& strike, std::int64_t digits,
                                       std::uint64_t limit) {
    const std::int64_t lowest = strike.lowest_digits;
    if (strike.residue_bits < counted_from_bits || digits < lowest ||
        std::min(limit, static_cast<std::uint64_t>(digits - lowest) + 2) <= walked_up_to)
        return std::nullopt;
    std::int64_t ahead = digits;
    for (int i = 0; i < sticking_within; ++i) {
        const std::int64_t units = strike.units(ahead);
        if (units == 0)
            return std::nullopt;
        ahead -= units;
    }
    const Circle circle(strike);
    std::optional<Arcs> arcs = settle(strike, circle, settle_budget);
    if (!arcs)
        return std::nullopt;
    const SettledDigits settled(circle, *std::move(arcs));

    // Literal strikes until the digits are settled: no more than settling took images.
    std::uint64_t strikes = 0;
    for (; !settled.holds(digits); ++strikes) {
        if (strikes == limit || digits < lowest)
            return WideRun{digits, strikes, false};
        if (strikes > settle_budget)
            return std::nullopt;
        digits -= strike.units(digits);
    }
    if (strikes == limit || digits < lowest)
        return WideRun{digits, strikes, false};

    // Stuck digits are left to the walk, which sticks as soon as they do.
    const std::int64_t units = strike.units(digits);
    if (units == 0 || !settled.holds(digits - units))
        return std::nullopt;
    const std::uint64_t step_back = places_struck(settled, strike, digits);
    assert(places_struck(settled, strike,
                         settled.first_from(digits + static_cast<std::int64_t>(circle.size / 3))) ==
           step_back);

    const std::uint64_t held = settled.count(lowest, digits);
    const std::uint64_t until_out = (held + step_back - 1) / step_back;
    if (until_out <= limit - strikes) {
        // The last strike is from one of the first σ settled digits at or above lowest, and
        // lands on one of the σ below it.
        const std::uint64_t place = (held - 1) % step_back + 1;
        const std::int64_t before = nth_from(settled, lowest, place);
        const std::int64_t landing = nth_to(settled, lowest - 1, step_back - place + 1);
        if (before < lowest || landing >= lowest || before - strike.units(before) != landing)
            return std::nullopt;
        return WideRun{landing, strikes + until_out, false};
    }
    const std::uint64_t places = (limit - strikes) * step_back;
    const std::int64_t turns = static_cast<std::int64_t>(places / settled.per_circle());
    const std::int64_t end = settled.places_below(digits, places % settled.per_circle()) -
                             turns * static_cast<std::int64_t>(circle.size);
    const std::int64_t before = nth_from(settled, end + 1, step_back);
    if (end < lowest || before - strike.units(before) != end)
        return std::nullopt;
    return WideRun{end, limit, false};
}

}  // namespace velmoth
