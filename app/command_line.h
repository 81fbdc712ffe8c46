// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

// Answers --version and --help and refuses every other argument, all without a display: call it
// before the QApplication exists, which aborts when there is none.
// Returns the exit status when the program should stop, nothing when the game should start.
std::optional<int> handle_command_line(int argc, char* argv[]);
