// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// The fight computed at once against the fight played round by round, on fuzzed states the
// round-by-round fight finishes quickly: the same texts in every field and the same error.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "fight_outcome.h"
#include "fuzzed_fields.h"

using namespace velmoth;

namespace {

// One side starting below this falls within about as many rounds (a strike lowers a value
// below 1e15 by almost its full damage, at least 1), so the reference ends soon.
constexpr double quick_fall = 1e4;

bool ends_soon(const GameFields& fields, Field side) {
    const ParsedNumber value = parse_number(fields.text(side));
    return value.status != NumberStatus::number || std::fabs(value.value) < quick_fall;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const GameFields start = fuzzed_game(data, size).fields;
    if (!ends_soon(start, Field::m_hp) && !ends_soon(start, Field::hp_n))
        return 0;

    const Outcome fast = outcome_of(resolve_battle, start);
    const Outcome reference = outcome_of(resolve_battle_round_by_round, start);
    if (fast.error != reference.error || !(fast.fields == reference.fields))
        std::abort();
    return 0;
}
