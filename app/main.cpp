// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QApplication>

#include "app/application_start.h"
#include "app/command_line.h"
#include "window/game_window/main_window.h"
#include "window/looks/game_style.h"
#include "window/resources/game_font.h"
#include "window/resources/game_icon.h"

int main(int argc, char* argv[]) {
    velmoth::keep_japanese_glyph_forms();
    if (const auto exit_status = handle_command_line(argc, argv)) {
        return *exit_status;
    }
    const auto app = start_application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmoth"));
    QApplication::setApplicationVersion(QStringLiteral(VELMOTH_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velmoth"));
    // X11 shows no window icon unless the window asks for one (_NET_WM_ICON); a Wayland
    // compositor finds it by the desktop file name.
    QApplication::setWindowIcon(velmoth::game_icon());
    velmoth::use_game_style();
    QApplication::setFont(velmoth::game_font());

    velmoth::MainWindow window;
    window.show();
    return QApplication::exec();
}
