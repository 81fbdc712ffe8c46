// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "bench/process_figures.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmoth {
namespace {

std::string proc_path(pid_t pid, const std::string& entry) {
    return "/proc/" + std::to_string(pid) + "/" + entry;
}

std::ifstream open_or_throw(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return file;
}

// schedstat's first field is the nanoseconds a thread has run: /proc/PID/stat counts in clock
// ticks of 10 ms, too coarse for a start-up of some tens of milliseconds.
double cpu_ms_of(pid_t pid) {
    double nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(proc_path(pid, "task"))) {
        std::ifstream schedstat(task.path() / "schedstat");
        double run_time = 0;
        if (schedstat >> run_time)
            nanoseconds += run_time;
    }
    return nanoseconds / 1e6;
}

double rss_mib_of(pid_t pid) {
    std::ifstream status = open_or_throw(proc_path(pid, "status"));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            std::istringstream fields(line.substr(6));
            double kib = 0;
            fields >> kib;
            return kib / 1024;
        }
    }
    throw std::runtime_error("no VmRSS in " + proc_path(pid, "status"));
}

std::set<std::string> libraries_of(pid_t pid) {
    std::ifstream maps = open_or_throw(proc_path(pid, "maps"));
    std::set<std::string> libraries;
    for (std::string line; std::getline(maps, line);) {
        const std::size_t slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        const std::string name = std::filesystem::path(path).filename();
        if (name.ends_with(".so") || name.find(".so.") != std::string::npos)
            libraries.insert(path);
    }
    return libraries;
}

}  // namespace

ProcessFigures read_process_figures(pid_t pid) {
    ProcessFigures figures;
    figures.cpu_ms = cpu_ms_of(pid);
    figures.rss_mib = rss_mib_of(pid);
    figures.libraries = libraries_of(pid);
    return figures;
}

}  // namespace velmoth
