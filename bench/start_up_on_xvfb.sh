#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Runs the start-up comparison on an Xvfb server of its own, with openbox as its window manager;
# both end with it.
# Usage: start_up_on_xvfb.sh START_UP_BENCH ROUNDS GAME STOCK_WINDOW
set -euo pipefail

fail() {
    echo "start_up_on_xvfb.sh: $*" >&2
    exit 1
}

for tool in Xvfb openbox; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing; make bench installs it (debian-packages/bench lists it)"
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd makes Xvfb pick a free display number and write it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "${pids[0]}" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not report a display within 10 s"
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
# No session bus either, and an address that says so: left without one, libdbus in each program
# would fork dbus-launch to start a bus, which no desktop with its own bus has it do.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus

# No configuration of the user's: the window manager's defaults, the same on every machine.
HOME=$work XDG_CONFIG_HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)

bench=$1
shift
"$bench" "$@"
