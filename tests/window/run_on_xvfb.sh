#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Runs COMMAND on X11, under an Xvfb server of its own that ends with it, with DISPLAY set and
# QT_QPA_PLATFORM=xcb: for the real game's screenshots, and for the primary selection, which the
# offscreen platform lacks.
# Usage: run_on_xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v Xvfb >/dev/null ||
    fail "Xvfb is missing; make test and make bench install it (debian-packages/test and bench list it)"

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd makes Xvfb pick a free display number and write it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not report a display within 10 s"

# The server has no session bus beside it. Left without an address, libdbus would try to start
# one through dbus-launch when Qt's accessibility looks for the bus, and the failed start leaks
# what it read, which the sanitizer build reports at exit.
DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus \
    DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb "$@"
