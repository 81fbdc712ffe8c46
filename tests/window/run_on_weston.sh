#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Runs COMMAND natively on Wayland, under a headless weston of its own that ends with it, with
# WAYLAND_DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM=wayland set. The compositor's socket is in
# a runtime directory of this run alone, so that runs side by side never meet. Without Qt's
# Wayland platform the run is reported skipped (status 77), not passed.
# Usage: run_on_weston.sh COMMAND [ARGUMENT...]
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v weston >/dev/null ||
    fail "weston is missing; make test installs it (debian-packages/test lists it)"

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
cleanup() {
    [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

socket=velmoth-test
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --no-config --idle-time=0 \
    --socket="$socket" --width=1024 --height=768 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(cat "$runtime/weston.log")"
    sleep 0.1
done
[ -S "$runtime/$socket" ] || fail "weston opened no socket within 10 s: $(cat "$runtime/weston.log")"

# No session bus either, as under Xvfb: libdbus would try to start one when Qt's accessibility
# looks for it, and leak what it read.
status=0
DBUS_SESSION_BUS_ADDRESS=unix:path=$runtime/no-session-bus XDG_RUNTIME_DIR=$runtime \
    WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@" 2>"$runtime/command.log" || status=$?
cat "$runtime/command.log" >&2
if [ "$status" -ne 0 ] && grep -q 'platform plugin "wayland"' "$runtime/command.log"; then
    echo "Skipped: Qt's Wayland platform plugin is not installed (qt6-wayland)"
    exit 77
fi
if [ "$status" -ne 0 ]; then
    echo "--- weston's log:" >&2
    cat "$runtime/weston.log" >&2
fi
exit "$status"
