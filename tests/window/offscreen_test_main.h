// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QTest>

#include "window/looks/game_style.h"
#include "window/resources/game_font.h"

// Runs one Qt Test object offscreen unless a platform is chosen, with the game's style and font.
template <typename TestObject>
int run_offscreen_test(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    velmoth::keep_japanese_glyph_forms();
    QApplication app(argc, argv);
    velmoth::use_game_style();
    QApplication::setFont(velmoth::game_font());
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}
