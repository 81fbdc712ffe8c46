// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// The first paste of 100,000 digits into the level box, in the game's window and in the stock
// window's QLineEdit, in alternating rounds: from the paste to the box's next paint, with the
// text laid out, in a fresh window each time.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/paint_counter.h"
#include "bench/spread.h"
#include "bench/stock_window.h"
#include "window/game_window/main_window.h"
#include "window/resources/game_font.h"

namespace velmoth {
namespace {

constexpr int rounds = 10;
constexpr qsizetype pasted_length = 100000;

double paste_ms(QWidget& window, QLineEdit* box) {
    window.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    box->installEventFilter(&counter);
    const auto start = std::chrono::steady_clock::now();
    box->paste();
    while (counter.paints == 0)
        QCoreApplication::processEvents();
    const auto end = std::chrono::steady_clock::now();
    if (box->text().size() != pasted_length)
        qFatal("the box took %lld characters of the paste",
               static_cast<long long>(box->text().size()));
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double game_paste_ms() {
    MainWindow window;
    return paste_ms(window, window.findChild<QLineEdit*>(QStringLiteral("battle_s")));
}

double stock_paste_ms() {
    StockWindow window;
    return paste_ms(window, window.level_box());
}

}  // namespace
}  // namespace velmoth

int main(int argc, char* argv[]) {
    using namespace velmoth;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    keep_japanese_glyph_forms();
    QApplication app(argc, argv);
    QApplication::setFont(game_font());
    QGuiApplication::clipboard()->setText(QString(pasted_length, QLatin1Char('7')));
    // Unmeasured: the first window of each kind loads what later ones find in the caches.
    game_paste_ms();
    stock_paste_ms();
    std::vector<double> game, stock;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            game.push_back(game_paste_ms());
            stock.push_back(stock_paste_ms());
        } else {
            stock.push_back(stock_paste_ms());
            game.push_back(game_paste_ms());
        }
    }
    const Spread g = spread_of(game);
    const Spread s = spread_of(stock);
    std::printf(
        "First paste of %lld digits into the level box, %d alternating rounds: min, median, "
        "max; ratio of the medians\n",
        static_cast<long long>(pasted_length), rounds);
    std::printf("%-24s %26s   %26s   %5s\n", "", "Velmoth", "QLineEdit", "ratio");
    std::printf("%-24s %8.1f %8.1f %8.1f   %8.1f %8.1f %8.1f   %5.2f  ms\n", "paste to paint",
                g.min, g.median, g.max, s.min, s.median, s.max, g.median / s.median);
    return 0;
}
