// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

// Answers --version and --help, lets Qt's own options through for QApplication and refuses every
// other argument, all without a display: call it before the QApplication exists.
// Returns the exit status when the program should stop, nothing when the game should start.
std::optional<int> handle_command_line(int argc, char* argv[]);
