// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// The stock window as a program of its own, started as the game is, with the game's font and
// icon, for the start-up comparison.
#include <QApplication>
#include <QIcon>

#include "bench/stock_window.h"
#include "window/resources/game_font.h"

int main(int argc, char* argv[]) {
    velmoth::keep_japanese_glyph_forms();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmoth"));
    QApplication::setFont(velmoth::game_font());
    // The game's pictures from the same resources, as a stock program sets its icon: decoded
    // here, and converted for the window manager when the window is shown.
    QIcon icon;
    for (const int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/io.github.velmoth-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    velmoth::StockWindow window;
    window.show();
    return QApplication::exec();
}
