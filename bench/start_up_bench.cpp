// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// Starts two window programs in turn on the X display DISPLAY and times each from outside, as
// an X client: from just before the program is started to the first frame of its window
// reaching the server, which the DAMAGE extension reports. CPU time, resident memory and the
// shared objects mapped are read from /proc at that frame. Each round starts both programs,
// in alternating order, so that a drifting machine weighs on both alike.
// Usage: start_up_bench ROUNDS GAME STOCK_WINDOW
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/process_figures.h"
#include "bench/spread.h"

namespace velmoth {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto round_timeout = std::chrono::seconds(15);

struct Round {
    double first_frame_ms = 0;
    ProcessFigures figures;
};

// Watches the windows other clients create on the root window, and tells when one of them
// has been drawn whole for the first time.
class FirstFrameWatch {
  public:
    FirstFrameWatch() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_.get()))
            throw std::runtime_error("cannot open the X display DISPLAY");
        const xcb_setup_t* setup = xcb_get_setup(connection_.get());
        root_ = xcb_setup_roots_iterator(setup).data->root;
        id_mask_ = setup->resource_id_mask;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_.get(), &xcb_damage_id);
        if (damage == nullptr || !damage->present)
            throw std::runtime_error("the X server has no DAMAGE extension");
        damage_notify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(
            connection_.get(), xcb_damage_query_version(connection_.get(), 1, 1), nullptr));
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_.get(), root_, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection_.get());
        // The programs started must not hold this connection open.
        fcntl(xcb_get_file_descriptor(connection_.get()), F_SETFD, FD_CLOEXEC);
    }

    // Waits until a window manager has taken the screen; false at the deadline.
    bool wait_for_window_manager(Clock::time_point deadline) {
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection_.get(), xcb_intern_atom(connection_.get(), 0, 5, "WM_S0"), nullptr);
        if (atom == nullptr)
            throw std::runtime_error("cannot intern WM_S0");
        const xcb_atom_t selection = atom->atom;
        free(atom);
        while (Clock::now() < deadline) {
            xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
                connection_.get(), xcb_get_selection_owner(connection_.get(), selection), nullptr);
            const bool owned = owner != nullptr && owner->owner != XCB_NONE;
            free(owner);
            if (owned)
                return true;
            usleep(20000);
        }
        return false;
    }

    // Waits until a window of the first client to create one since the last wait is drawn
    // whole; false at the deadline.
    bool wait_for_first_frame(Clock::time_point deadline) {
        client_base_.reset();
        watched_.clear();
        damaged_.clear();
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_.get())) {
                const bool drawn = handle(event);
                free(event);
                if (drawn)
                    return true;
            }
            if (xcb_connection_has_error(connection_.get()))
                throw std::runtime_error("lost the X display");
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd descriptor{xcb_get_file_descriptor(connection_.get()), POLLIN, 0};
            poll(&descriptor, 1, static_cast<int>(std::max<long>(1, left.count())));
        }
        return false;
    }

    // Waits until the windows watched last are gone, their program having ended, and drops
    // what they reported meanwhile: once the server has destroyed them it has carried out all
    // their program's requests, and nothing of it reaches the next round.
    void forget_ended_program(Clock::time_point deadline) {
        for (const xcb_window_t window : watched_) {
            while (Clock::now() < deadline) {
                xcb_generic_error_t* error = nullptr;
                free(xcb_get_geometry_reply(connection_.get(),
                                            xcb_get_geometry(connection_.get(), window), &error));
                const bool gone = error != nullptr;
                free(error);
                if (gone)
                    break;
                usleep(2000);
            }
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_.get()))
            free(event);
    }

  private:
    struct Deleter {
        void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
    };

    // Whether `event` completes the first frame of a watched window.
    bool handle(const xcb_generic_event_t* event) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            // The program's first window tells its client; the window manager's frames and
            // any other client's windows are not watched.
            if (created->parent != root_)
                return false;
            if (!client_base_)
                client_base_ = created->window & ~id_mask_;
            if ((created->window & ~id_mask_) != *client_base_)
                return false;
            xcb_damage_create(connection_.get(), xcb_generate_id(connection_.get()),
                              created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(connection_.get());
            watched_.insert(created->window);
            return false;
        }
        if (type != damage_notify_)
            return false;
        const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
        if (!watched_.contains(notify->drawable))
            return false;
        const xcb_rectangle_t& area = notify->area;
        const xcb_rectangle_t& whole = notify->geometry;
        // The union's bounding box: the first frame of a window is one full rectangle or a few.
        auto [entry, fresh] = damaged_.try_emplace(notify->drawable, area);
        xcb_rectangle_t& seen = entry->second;
        if (!fresh) {
            const int right = std::max(seen.x + seen.width, area.x + area.width);
            const int bottom = std::max(seen.y + seen.height, area.y + area.height);
            seen.x = std::min(seen.x, area.x);
            seen.y = std::min(seen.y, area.y);
            seen.width = static_cast<uint16_t>(right - seen.x);
            seen.height = static_cast<uint16_t>(bottom - seen.y);
        }
        return whole.width > 1 && whole.height > 1 && seen.x <= 0 && seen.y <= 0 &&
               seen.x + seen.width >= whole.width && seen.y + seen.height >= whole.height;
    }

    std::unique_ptr<xcb_connection_t, Deleter> connection_;
    xcb_window_t root_ = 0;
    uint32_t id_mask_ = 0;
    uint8_t damage_notify_ = 0;
    std::optional<uint32_t> client_base_;
    std::set<xcb_window_t> watched_;
    std::map<xcb_drawable_t, xcb_rectangle_t> damaged_;
};

Round start_once(FirstFrameWatch& watch, const std::string& program) {
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot fork");
    if (pid == 0) {
        // Its messages would only interleave with the table.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool drawn = watch.wait_for_first_frame(start + round_timeout);
    const double first_frame_ms =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    Round round;
    round.first_frame_ms = first_frame_ms;
    if (drawn)
        round.figures = read_process_figures(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    watch.forget_ended_program(Clock::now() + round_timeout);
    if (!drawn)
        throw std::runtime_error(program + " drew no window within 15 s");
    return round;
}

template <typename Figure>
void print_figure(const char* name, const char* unit, const std::vector<Round>& game,
                  const std::vector<Round>& stock, Figure figure) {
    std::vector<double> game_values, stock_values;
    for (const Round& round : game)
        game_values.push_back(figure(round));
    for (const Round& round : stock)
        stock_values.push_back(figure(round));
    const Spread g = spread_of(game_values);
    const Spread s = spread_of(stock_values);
    std::printf("%-24s %8.1f %8.1f %8.1f   %8.1f %8.1f %8.1f   %5.2f  %s\n", name, g.min, g.median,
                g.max, s.min, s.median, s.max, g.median / s.median, unit);
}

// The shared objects one program maps and the other does not, by file name.
void print_library_difference(const char* only_in, const Round& one, const Round& other) {
    std::set<std::string> others;
    for (const std::string& path : other.figures.libraries)
        others.insert(std::filesystem::path(path).filename());
    for (const std::string& path : one.figures.libraries) {
        const std::string name = std::filesystem::path(path).filename();
        if (!others.contains(name))
            std::printf("  only in %s: %s\n", only_in, name.c_str());
    }
}

}  // namespace
}  // namespace velmoth

int main(int argc, char* argv[]) {
    using namespace velmoth;
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s ROUNDS GAME STOCK_WINDOW\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const std::array<std::string, 2> programs{argv[2], argv[3]};
    try {
        FirstFrameWatch watch;
        // Measured as on a desktop: a window manager reparents, frames and maps the window.
        if (!watch.wait_for_window_manager(Clock::now() + std::chrono::seconds(10)))
            throw std::runtime_error("no window manager took the display within 10 s");
        // One unmeasured start of each first: the page cache and fontconfig's caches warm up.
        for (const std::string& program : programs)
            start_once(watch, program);
        std::array<std::vector<Round>, 2> measured;
        for (int round = 0; round < rounds; ++round) {
            for (int turn = 0; turn < 2; ++turn) {
                const int which = (round + turn) % 2;
                measured[which].push_back(start_once(watch, programs[which]));
            }
        }
        const auto& [game, stock] = measured;
        std::printf("Start-up, %d alternating rounds: min, median, max; ratio of the medians\n",
                    rounds);
        std::printf("%-24s %26s   %26s   %5s\n", "", "Velmoth", "stock window", "ratio");
        print_figure("launch to first frame", "ms", game, stock,
                     [](const Round& r) { return r.first_frame_ms; });
        print_figure("CPU at start", "ms", game, stock,
                     [](const Round& r) { return r.figures.cpu_ms; });
        print_figure("RSS at first frame", "MiB", game, stock,
                     [](const Round& r) { return r.figures.rss_mib; });
        print_figure("shared libraries", "", game, stock, [](const Round& r) {
            return static_cast<double>(r.figures.libraries.size());
        });
        print_library_difference("Velmoth", game.back(), stock.back());
        print_library_difference("the stock window", stock.back(), game.back());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "start_up_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
