// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QString>

#include <cstdio>

#include "app/command_line_output.h"

namespace {

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

const char* const qt_option_examples =
    "-platform NAME, -display DISPLAY, -style STYLE and -session ID";

void show_answer(const QString& text) {
    print(stdout, text);
}

void show_refusal(const QString& text) {
    print(stderr, text);
}
