// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

#include <memory>

// Creates the QApplication, which opens the display. Qt reports a display it cannot open with a
// fatal message and an abort; this prints one line instead, naming the displays that refused or
// the variables that are not set, and exits with status 1. Qt's other messages meanwhile are
// held back until the display is open, so that the line is all a failed start prints.
std::unique_ptr<QApplication> start_application(int& argc, char* argv[]);
