// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// The stock window as a program of its own, started as the game is, with the game's font, for
// the start-up comparison.
#include <QApplication>

#include "bench/stock_window.h"
#include "window/resources/game_font.h"

int main(int argc, char* argv[]) {
    velmoth::keep_japanese_glyph_forms();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmoth"));
    QApplication::setFont(velmoth::game_font());
    velmoth::StockWindow window;
    window.show();
    return QApplication::exec();
}
