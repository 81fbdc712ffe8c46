# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Sourced (POSIX sh) by the scripts that run programs on a display server of their own: the
# tests' Xvfb and weston runs, the screenshot test and the start-up benchmark. Sourcing it makes
# run_dir, a directory of this run alone (mode 700, so it can serve as XDG_RUNTIME_DIR), and
# sets a trap that, however the script ends, stops every program it started in the background
# and removes run_dir.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

run_dir=$(mktemp -d)
chmod 700 "$run_dir"
started_pids=""

stop_started() {
    for started in $started_pids; do
        kill "$started" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$run_dir"
}
trap stop_started EXIT
# Not every shell runs its EXIT trap when a signal ends it (dash does not): exit, and it runs.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# A session bus address where none listens. Left without one, libdbus would try to start a bus
# through dbus-launch when Qt's accessibility looks for it, and the failed start leaks what it
# read, which the sanitizer build reports at exit.
no_session_bus=unix:path=$run_dir/no-session-bus

# start_in_background COMMAND [ARGUMENT...]: starts COMMAND in the background, with the
# redirections given to this call, to be stopped when the script ends; its pid in started_pid.
start_in_background() {
    "$@" &
    started_pid=$!
    # The last started is stopped first: a program before the server it draws on.
    started_pids="$started_pid $started_pids"
}

# wait_until_ready NAME LOG CONDITION...: waits until the command CONDITION succeeds, for up to
# 10 s; fails with NAME's LOG if the program started last ends first, or at the deadline.
wait_until_ready() {
    # POSIX sh has no local variables: these names stay clear of the callers'.
    ready_name=$1 ready_log=$2
    shift 2
    ready_deadline=$(($(date +%s) + 10))
    until "$@"; do
        kill -0 "$started_pid" 2>/dev/null || fail "$ready_name did not start: $(cat "$ready_log")"
        [ "$(date +%s)" -lt "$ready_deadline" ] ||
            fail "$ready_name was not ready within 10 s: $(cat "$ready_log")"
        sleep 0.1
    done
}
