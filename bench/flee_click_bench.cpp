// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "bench/paint_counter.h"
#include "rules/rules.h"
#include "window/game_window/main_window.h"
#include "window/resources/game_font.h"

namespace velmoth {
namespace {

// A game whose `main` holds the title and then at least `length` characters of refusals.
GameFields game_with_main_of(std::size_t length) {
    constexpr std::size_t refusal_length = 16;  // characters, not UTF-8 bytes
    GameFields fields;
    for (std::size_t added = 0; added < length; added += refusal_length)
        refuse_flight(fields);
    return fields;
}

// One click on "逃げる" and everything the window does until the new text is on screen: the rule,
// the box taking the text, its layout and its paint. Each click adds 16 characters, so over
// the warm-up click and the 40 measured ones `main` grows by 656 characters.
void BM_FleeClick(benchmark::State& state) {
    MainWindow window(game_with_main_of(static_cast<std::size_t>(state.range(0))));
    window.show();
    QCoreApplication::processEvents();
    auto* flee = window.findChild<QPushButton*>(QStringLiteral("nigeru"));
    QWidget* main_box = window.findChild<QWidget*>(QStringLiteral("main"));
    PaintCounter counter;
    main_box->installEventFilter(&counter);

    flee->click();  // the first click also lays out the window's first frame
    QCoreApplication::processEvents();
    counter.paints = 0;
    for (auto _ : state) {
        flee->click();
        QCoreApplication::processEvents();
    }
    state.counters["paints_per_click"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FleeClick)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Iterations(40)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace velmoth

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    velmoth::keep_japanese_glyph_forms();
    QApplication app(argc, argv);
    QApplication::setFont(velmoth::game_font());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
