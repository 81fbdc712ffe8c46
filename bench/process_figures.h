// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <sys/types.h>
#include <set>
#include <string>

namespace velmoth {

// What a running process has cost so far, read from /proc from outside it.
struct ProcessFigures {
    double cpu_ms = 0;                // user and system time of its threads alive now
    double rss_mib = 0;               // resident set
    std::set<std::string> libraries;  // shared objects mapped, by path
};

// Throws std::runtime_error when the process is gone or /proc cannot tell.
ProcessFigures read_process_figures(pid_t pid);

}  // namespace velmoth
