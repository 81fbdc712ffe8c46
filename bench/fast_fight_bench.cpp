// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "rules/fast_fight/strike_path.h"
#include "rules/fast_fight/wide_strikes.h"
#include "rules/rules.h"

namespace velmoth {
namespace {

// A new game, an opponent set up from level, then the given texts.
GameFields fight_at(const char* level, std::initializer_list<std::pair<Field, std::string>> texts) {
    GameFields fields;
    fields.set_text(Field::battle_s, level);
    start_battle(fields);
    for (const auto& [field, text] : texts)
        fields.set_text(field, text);
    return fields;
}

// Each iteration copies the waiting fight (a few hundred nanoseconds) and resolves it.
void resolve(benchmark::State& state, const GameFields& start) {
    for (auto _ : state) {
        GameFields fields = start;
        try {
            resolve_battle(fields);
        } catch (const Overflow&) {
        }
        benchmark::DoNotOptimize(fields);
    }
}

// The loop's cost per round: a fight of 10^6 rounds against a player who never moves.
void BM_RoundByRoundPerRound(benchmark::State& state) {
    const GameFields start =
        fight_at("1", {{Field::m_hp, "1000000"}, {Field::atk, "6"}, {Field::hp_n, "1E+20"}});
    for (auto _ : state) {
        GameFields fields = start;
        resolve_battle_round_by_round(fields);
        benchmark::DoNotOptimize(fields);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_RoundByRoundPerRound)->Unit(benchmark::kMillisecond)->Iterations(3);

// The two worked examples: a win at level 1, a loss at level 3.
void BM_WorkedExampleWin(benchmark::State& state) {
    resolve(state, fight_at("1", {}));
}
BENCHMARK(BM_WorkedExampleWin);

void BM_WorkedExampleLoss(benchmark::State& state) {
    resolve(state, fight_at("3", {}));
}
BENCHMARK(BM_WorkedExampleLoss);

// The strongest opponent that can be fought, damage 1 both ways: 7157814480 rounds.
void BM_Level18918AllRounds(benchmark::State& state) {
    resolve(state, fight_at("18918", {{Field::def, "2147483647"}, {Field::hp_n, "7157814485"}}));
}
BENCHMARK(BM_Level18918AllRounds);

// Fractional opponent HP: level 1.1 (24.2) and 1.5 (45), and a fractional level that
// lasts about 7·10^9 rounds.
void BM_FractionalLevel(benchmark::State& state, const char* level) {
    resolve(state, fight_at(level, {{Field::def, "2147483647"}, {Field::hp_n, "1E+16"}}));
}
BENCHMARK_CAPTURE(BM_FractionalLevel, 1.1, "1.1");
BENCHMARK_CAPTURE(BM_FractionalLevel, 1.5, "1.5");
BENCHMARK_CAPTURE(BM_FractionalLevel, 18918.5, "18918.5");

// A player HP of 1.5·10^e against level 18918 whose damage is near half a quantum, or one
// and a half: the opponent falls after 7157814480 rounds unless the player falls first.
void BM_WideHp(benchmark::State& state, double quanta) {
    const int exponent = static_cast<int>(state.range(0));
    const double quantum = std::pow(10.0, exponent - 14);
    const double damage = std::floor(quanta * quantum) + 1;
    const double opponent_attack = 2147344344;  // 6 × 18918²
    resolve(state, fight_at("18918", {{Field::hp_n, format_number(1.5 * std::pow(10.0, exponent))},
                                      {Field::def, format_number(opponent_attack - damage)}}));
}
BENCHMARK_CAPTURE(BM_WideHp, half_quantum, 0.5)->DenseRange(15, 23)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WideHp, one_and_a_half_quanta, 1.5)
    ->DenseRange(15, 23)
    ->Unit(benchmark::kMicrosecond);

// The slowest fight found among those the game can set up: the player's HP stays at most
// 1E+21 (a click adds at most 10^6, which 1E+21 no longer shows), and here its damage is
// 10.5 spacings of doubles, about 1.4 quanta: a tie of doubles in every subtraction.
void BM_GameWorstCase(benchmark::State& state) {
    resolve(state, fight_at("18918", {{Field::hp_n, "6.25E+20"},
                                      {Field::def, format_number(2147344344.0 - 1376256)}}));
}
BENCHMARK(BM_GameWorstCase)->Unit(benchmark::kMicrosecond);

// The other slow fight found that the game can set up: an opponent of level 17139.37 with
// its values copied back into its fields, and the player's damage again 21·2^16, a tie of
// doubles; the opponent falls after 5875160080 rounds.
void BM_GameTieOfDoubles(benchmark::State& state) {
    resolve(state, fight_at("17139.37", {{Field::m_hp, "5875160079.938"},
                                         {Field::m_atk, "1762548023.9814"},
                                         {Field::m_def, "1468790019.9845"},
                                         {Field::hp_n, "9.18828858861629E+20"},
                                         {Field::atk, "1182935523"},
                                         {Field::def, "1761171768"}}));
}
BENCHMARK(BM_GameTieOfDoubles)->Unit(benchmark::kMicrosecond);

// The heaviest fights found: one and a half quanta of 10^9 on an HP just below 10^24. Against
// level 18918 the HP stays in its binade for the 7157814480 rounds, after one cycle of
// 350000 strikes; with both sides that wide, each HP goes all the way down, through four
// binades with cycles of 45000 to 350000 strikes (a fight only the library can be given).
void BM_HeaviestWide(benchmark::State& state) {
    resolve(state, fight_at("18918", {{Field::hp_n, "9.9E+23"},
                                      {Field::def, format_number(2147344344.0 - 1500000000)}}));
}
BENCHMARK(BM_HeaviestWide)->Unit(benchmark::kMillisecond);

void BM_HeaviestWideBothSides(benchmark::State& state) {
    resolve(state, fight_at("1", {{Field::hp_n, "9.9E+23"},
                                  {Field::m_hp, "9.8E+23"},
                                  {Field::atk, "1500000000"},
                                  {Field::m_atk, "1500000010"}}));
}
BENCHMARK(BM_HeaviestWideBothSides)->Unit(benchmark::kMillisecond);

// The slowest states a search found, all library-only: both HPs in the 10^23 decade with
// damage near one and a half quanta, where each side crosses four binades whose strikes
// cycle through 2^16 to 2^19 residues; a fight whose second side walks the top binade
// of the 10^22 decade (the third slowest is BM_HeaviestWideBothSides); and two fights whose
// damage, 21·2^26, is a tie of doubles in the binade [2^79, 2^80) of both sides.
struct WideFight {
    const char* hp_n;
    const char* m_hp;
    const char* atk;
    const char* def;
    const char* m_atk;
    const char* m_def;
};

void BM_WideFight(benchmark::State& state, WideFight fight) {
    resolve(state, fight_at("1", {{Field::hp_n, fight.hp_n},
                                  {Field::m_hp, fight.m_hp},
                                  {Field::atk, fight.atk},
                                  {Field::def, fight.def},
                                  {Field::m_atk, fight.m_atk},
                                  {Field::m_def, fight.m_def}}));
}
// clang-format off
BENCHMARK_CAPTURE(BM_WideFight, slowest_found, WideFight{"8.03938931319175E+23", "9.34640156897938E+23", "1500000001", "0", "1500000002", "0"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WideFight, second_slowest, WideFight{"7.98538985888982E+23", "7.76482419682949E+23", "1499999998", "0", "1500000000", "0"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WideFight, walked_in_10e22, WideFight{"2.70651194920402E+23", "8.66901959058587E+22", "255000000", "0", "1150000023", "0"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WideFight, tie_of_doubles, WideFight{"6.45638480874136E+23", "9.93444807523886E+23", "1409286144", "0", "1409286144", "0"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WideFight, tie_of_doubles_near_1e24, WideFight{"9.9E+23", "9.8E+23", "1409286144", "0", "1409286144", "0"})->Unit(benchmark::kMillisecond);
// clang-format on

// One region of those fights on its own, from its top to its floor, walked round its cycle.
void BM_WideRegion(benchmark::State& state, const char* hp, std::int32_t damage) {
    const WrittenDecimal top = written_decimal(read_number(hp));
    WideStrikes strikes;
    for (auto _ : state) {
        // Not const: Google Benchmark 1.9 deprecates DoNotOptimize of a const object this large.
        WideRun run = *strikes.run(top, damage, no_strike_limit);
        benchmark::DoNotOptimize(run);
    }
}
// clang-format off
BENCHMARK_CAPTURE(BM_WideRegion, slowest_found, "9.34640156897938E+23", 1500000001)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WideRegion, in_10e22,      "8.66901959058587E+22", 255000000)->Unit(benchmark::kMicrosecond);
// clang-format on

}  // namespace
}  // namespace velmoth
