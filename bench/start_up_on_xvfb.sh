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

command -v openbox >/dev/null || {
    echo "start_up_on_xvfb.sh: openbox is missing; make bench installs it" \
        "(debian-packages/bench lists it)" >&2
    exit 1
}

work=$(mktemp -d)
openbox_pid=""
cleanup() {
    [ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# No configuration of the user's: the window manager's defaults, the same on every machine.
HOME=$work XDG_CONFIG_HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!

"$@"
