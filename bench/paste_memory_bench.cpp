// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// What 100 pastes of 100,000 digits leave behind in the level box, in the game's window and in
// the stock window's QLineEdit: the process's resident set before and after, with the pastes
// each deleted, and each replaced by the next, in a fresh window each time. The keys are those a
// player presses, so that the box meets every paste as it would in play.
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdio>

#include "bench/process_figures.h"
#include "bench/stock_window.h"
#include "window/game_window/main_window.h"
#include "window/resources/game_font.h"

namespace velmoth {
namespace {

constexpr int pastes = 100;
constexpr qsizetype pasted_length = 100000;

enum class After { deleted, replaced };

void press(QLineEdit* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(box, &event);
}

double rss_mib() {
    return read_process_figures(getpid()).rss_mib;
}

struct Rss {
    double before, after;  // MiB
};

Rss pasted_into(QWidget& window, QLineEdit* box, After after, int count) {
    window.show();
    box->setFocus();
    QCoreApplication::processEvents();
    const double before = rss_mib();
    for (int paste = 0; paste < count; ++paste) {
        press(box, Qt::Key_A, Qt::ControlModifier);
        if (after == After::deleted)
            press(box, Qt::Key_Delete);
        press(box, Qt::Key_V, Qt::ControlModifier);
        if (box->text().size() != pasted_length)
            qFatal("the box holds %lld characters after a paste",
                   static_cast<long long>(box->text().size()));
    }
    QCoreApplication::processEvents();
    return {before, rss_mib()};
}

QLineEdit* level_box(MainWindow& window) {
    return window.findChild<QLineEdit*>(QStringLiteral("battle_s"));
}

Rss pasted_into_game(After after) {
    MainWindow window;
    return pasted_into(window, level_box(window), after, pastes);
}

Rss pasted_into_stock(After after) {
    StockWindow window;
    return pasted_into(window, window.level_box(), after, pastes);
}

}  // namespace
}  // namespace velmoth

int main(int argc, char* argv[]) {
    using namespace velmoth;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    keep_japanese_glyph_forms();
    std::printf(
        "Resident set before and after %d pastes of %lld digits into the level box, "
        "each deleted before the next or replaced by it\n",
        pastes, static_cast<long long>(pasted_length));
    std::fflush(stdout);
    const std::pair<const char*, Rss (*)(After)> boxes[] = {{"Velmoth", pasted_into_game},
                                                            {"QLineEdit", pasted_into_stock}};
    const std::pair<After, const char*> runs[] = {{After::deleted, "each deleted"},
                                                  {After::replaced, "each replaced"}};
    for (const auto& [box, paste_into] : boxes) {
        for (const auto& [after, name] : runs) {
            // A process for each run: the heap one run frees would hide what the next keeps.
            const pid_t child = fork();
            if (child == 0) {
                QApplication app(argc, argv);
                QApplication::setFont(game_font());
                QGuiApplication::clipboard()->setText(QString(pasted_length, QLatin1Char('7')));
                // Unmeasured: the first window loads the fonts and styles that later ones find
                // in caches.
                {
                    MainWindow window;
                    pasted_into(window, level_box(window), After::deleted, 1);
                }
                const Rss rss = paste_into(after);
                std::printf("%-10s %-14s %8.1f -> %8.1f MiB  (%+.2f MiB a paste)\n", box, name,
                            rss.before, rss.after, (rss.after - rss.before) / pastes);
                std::fflush(stdout);
                _exit(0);
            }
            int status = 0;
            if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
                WEXITSTATUS(status) != 0)
                return 1;
        }
    }
    return 0;
}
