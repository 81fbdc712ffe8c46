#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Runs the start-up comparison on an Xvfb server of its own (the tests' run_on_xvfb.sh, which
# also gives it no session bus), with openbox as its window manager; both end with it.
# Usage: start_up_on_xvfb.sh START_UP_BENCH ROUNDS GAME STOCK_WINDOW
set -euo pipefail

if [ -z "${VELMOTH_ON_XVFB:-}" ]; then
    VELMOTH_ON_XVFB=1 exec "$(dirname "$0")/../tests/window/run_on_xvfb.sh" "$0" "$@"
fi
. "$(dirname "$0")/../tests/display_server.sh"

command -v openbox >/dev/null ||
    fail "openbox is missing; make bench installs it (debian-packages/bench lists it)"

# No configuration of the user's: the window manager's defaults, the same on every machine.
start_in_background env HOME="$run_dir" XDG_CONFIG_HOME="$run_dir" openbox --sm-disable \
    >"$run_dir/openbox.log" 2>&1

"$@"
