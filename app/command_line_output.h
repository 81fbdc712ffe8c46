// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

class QString;

// Where the answers to --help and --version and the refusal of an argument go, which differs by
// platform: a terminal's standard output and error on Linux; on Windows, where a program with a
// window has no console, a message box, unless the output is redirected to a file or a pipe.

// Shows the help or the version.
void show_answer(const QString& text);

// Shows why the arguments were refused.
void show_refusal(const QString& text);

// Qt's options that the help names as examples: those that mean something on this platform.
extern const char* const qt_option_examples;
