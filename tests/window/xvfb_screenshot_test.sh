#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Starts the real game on the X display DISPLAY (run_on_xvfb.sh gives it one of its own), checks
# the icon it gives the window manager, clicks the "1" button of 最大HP, checks that the 最大HP box
# changed, and saves a screenshot of the window; then types level 18918, presses "ok" and saves a second one beside it
# (..._level_18918.png), with the opponent's ten-digit values condensed into their boxes. The game
# runs under the caller's locale, which the machine must have. With EXPECTED_LOG set, the game's
# standard error must show that text, as proof that what the test set up took effect.
# Usage: xvfb_screenshot_test.sh VELMOTH_BINARY SCREENSHOT_PNG [SCALE_FACTOR]
set -euo pipefail

velmoth=$1
screenshot=$2
scale=${3:-1}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -n "${DISPLAY:-}" ] || fail "DISPLAY is not set; run it under run_on_xvfb.sh"
for tool in xdotool xprop import identify compare; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing; make test installs it (debian-packages/test lists it)"
done
[ -x "$velmoth" ] || fail "$velmoth is not an executable"
# A missing locale leaves the game in "C" without a word; the picture would prove nothing.
locale_warning=$(locale 2>&1 >/dev/null)
[ -z "$locale_warning" ] || fail "the locale ${LC_ALL:-${LANG:-}} is missing: $locale_warning"

work=$(mktemp -d)
game_pid=""
cleanup() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$velmoth" 2>"$work/velmoth.log" &
game_pid=$!

window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Velmoth$' | head -n 1) ||
    fail "no window named Velmoth appeared within 15 s: $(cat "$work/velmoth.log")"

# Window managers and task bars on X11 take the icon from the window itself, in each size given;
# at another scale Qt picks the sizes it scales to.
icons=$(xprop -len 1000000 -id "$window" _NET_WM_ICON) ||
    fail "xprop could not read the window's properties"
icons=$(echo "$icons" | { grep -o 'Icon ([0-9]* x [0-9]*)' || true; } | tr '\n' ' ')
if [ "$scale" = 1 ]; then
    [ "$icons" = "Icon (48 x 48) Icon (128 x 128) Icon (256 x 256) " ] ||
        fail "the window's _NET_WM_ICON holds ${icons:-no icon}, not the 48, 128 and 256 pixel ones"
else
    [ -n "$icons" ] || fail "the window has no _NET_WM_ICON at scale $scale"
fi

. "$(dirname "$0")/window_grabs.sh"

# Positions in the window's own pixels: the 最大HP box and its "1" button.
pixel() { echo $(($1 * scale)); }
hp_box="$(pixel 105)x$(pixel 18)+$(pixel 272)+$(pixel 40)"
opponent_hp_box="$(pixel 73)x$(pixel 18)+$(pixel 176)+$(pixel 32)"

grab_settled "$work/before.png"
xdotool mousemove --window "$window" "$(pixel 392)" "$(pixel 48)" click 1
grab_after_change "$work/before.png" "$hp_box" "$screenshot" ||
    fail "clicking the 1 button of 最大HP did not change the 最大HP box within 5 s"

size=$(identify -format '%wx%h' "$screenshot")
[ "$size" = "$(pixel 496)x$(pixel 247)" ] || fail "the window is $size, not 496x247 at scale $scale"

# Without a window manager the keyboard follows the pointer: type into the level box.
opponent_shot="${screenshot%.png}_level_18918.png"
xdotool mousemove --window "$window" "$(pixel 56)" "$(pixel 201)" click 1
xdotool type --delay 50 18918
xdotool mousemove --window "$window" "$(pixel 124)" "$(pixel 200)" click 1
grab_after_change "$screenshot" "$opponent_hp_box" "$opponent_shot" ||
    fail "level 18918 and ok did not change the opponent's HP box within 5 s"

kill -0 "$game_pid" 2>/dev/null || fail "the game exited: $(cat "$work/velmoth.log")"
if [ -n "${EXPECTED_LOG:-}" ]; then
    grep -qF "$EXPECTED_LOG" "$work/velmoth.log" ||
        fail "the game's log does not show \"$EXPECTED_LOG\": $(cat "$work/velmoth.log")"
fi
echo "PASS: screenshots at scale $scale in $screenshot and $opponent_shot"
