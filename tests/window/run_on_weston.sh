#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Runs COMMAND natively on Wayland, under a headless weston of its own that ends with it, with
# WAYLAND_DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM set: to the Wayland plugin of Qt that
# QT_QPA_PLATFORM names already (wayland-egl), or else to wayland. The compositor's socket is in
# a runtime directory of this run alone, so that runs side by side never meet. Without that
# platform plugin of Qt the run is reported skipped (status 77), not passed.
# Usage: run_on_weston.sh COMMAND [ARGUMENT...]
set -euo pipefail
. "$(dirname "$0")/../display_server.sh"

case ${QT_QPA_PLATFORM:-} in
wayland*) platform=$QT_QPA_PLATFORM ;;
*) platform=wayland ;;
esac

command -v weston >/dev/null ||
    fail "weston is missing; make test installs it (debian-packages/test lists it)"

socket=velmoth-test
start_in_background env XDG_RUNTIME_DIR="$run_dir" weston --backend=headless-backend.so \
    --no-config --idle-time=0 --socket="$socket" --width=1024 --height=768 \
    >"$run_dir/weston.log" 2>&1
wait_until_ready weston "$run_dir/weston.log" test -S "$run_dir/$socket"

status=0
DBUS_SESSION_BUS_ADDRESS=$no_session_bus XDG_RUNTIME_DIR=$run_dir WAYLAND_DISPLAY=$socket \
    QT_QPA_PLATFORM=$platform "$@" 2>"$run_dir/command.log" || status=$?
cat "$run_dir/command.log" >&2
# Qt's own text when it has no such plugin, "Could not find the Qt platform plugin" in Qt 6.4.2
# and 6.8.2; should it change, this run fails instead of being skipped.
if [ "$status" -ne 0 ] && grep -q "platform plugin \"$platform\"" "$run_dir/command.log"; then
    echo "Skipped: Qt's platform plugin $platform is not installed (qt6-wayland)"
    exit 77
fi
if [ "$status" -ne 0 ]; then
    echo "--- weston's log:" >&2
    cat "$run_dir/weston.log" >&2
fi
exit "$status"
