#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Runs COMMAND on X11, under an Xvfb server of its own that ends with it, with DISPLAY set and
# QT_QPA_PLATFORM=xcb: for the real game's screenshots, and for the primary selection, which the
# offscreen platform lacks.
# Usage: run_on_xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail
. "$(dirname "$0")/../display_server.sh"

command -v Xvfb >/dev/null ||
    fail "Xvfb is missing; make test and make bench install it (debian-packages/test and bench list it)"

# -displayfd makes Xvfb pick a free display number and write it once it accepts clients.
start_in_background Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp \
    3>"$run_dir/display" 2>"$run_dir/xvfb.log"
wait_until_ready Xvfb "$run_dir/xvfb.log" test -s "$run_dir/display"

DBUS_SESSION_BUS_ADDRESS=$no_session_bus DISPLAY=":$(cat "$run_dir/display")" QT_QPA_PLATFORM=xcb \
    "$@"
