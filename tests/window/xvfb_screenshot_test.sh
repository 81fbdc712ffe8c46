#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Starts the real game on the X display DISPLAY (run_on_xvfb.sh gives it one of its own), checks
# the icon it gives the window manager against the committed pictures, clicks the "1" button of
# 最大HP, checks that the 最大HP box changed, and saves a screenshot of the window; then types
# level 18918, presses "ok" and saves a second one beside it (..._level_18918.png), with the
# opponent's ten-digit values condensed into their boxes. The game runs under the caller's
# locale, which the machine must have. With EXPECTED_LOG set, the game's standard error must
# show that text, as proof that what the test set up took effect.
# Usage: xvfb_screenshot_test.sh VELMOTH_BINARY SCREENSHOT_PNG [SCALE_FACTOR]
set -euo pipefail
. "$(dirname "$0")/../display_server.sh"

velmoth=$1
screenshot=$2
scale=${3:-1}

[ -n "${DISPLAY:-}" ] || fail "DISPLAY is not set; run it under run_on_xvfb.sh"
for tool in xdotool xprop import identify compare convert; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing; make test installs it (debian-packages/test lists it)"
done
[ -x "$velmoth" ] || fail "$velmoth is not an executable"
# A missing locale leaves the game in "C" without a word; the picture would prove nothing.
locale_warning=$(locale 2>&1 >/dev/null)
[ -z "$locale_warning" ] || fail "the locale ${LC_ALL:-${LANG:-}} is missing: $locale_warning"

start_in_background env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$velmoth" \
    2>"$run_dir/velmoth.log"
game_pid=$started_pid

window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Velmoth$' | head -n 1) ||
    fail "no window named Velmoth appeared within 15 s: $(cat "$run_dir/velmoth.log")"

# Window managers and task bars on X11 take the icon from the window itself (_NET_WM_ICON): for
# each size its width, its height and its pixels as ARGB numbers, row by row. At scale 1 they
# must be the committed pictures' pixels, to the last bit; at another scale Qt picks the sizes
# it scales to.
xprop -len 100000000 -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON >"$run_dir/icon_property" ||
    fail "xprop could not read the window's properties"
sed -n 's/^_NET_WM_ICON(CARDINAL) = //p' "$run_dir/icon_property" | tr -d ' ' | tr ',' '\n' \
    >"$run_dir/icon_sent"
icons=$(awk 'BEGIN { header = 1 }
             NR == header { width = $1 }
             NR == header + 1 { printf "%sx%s ", width, $1; header = NR + 1 + width * $1 }' \
    "$run_dir/icon_sent")
if [ "$scale" = 1 ]; then
    [ "$icons" = "48x48 128x128 256x256 " ] ||
        fail "the window's _NET_WM_ICON holds ${icons:-no icon}, not the 48, 128 and 256 pixel ones"
    icon_dir=$(dirname "$0")/../../data/icons
    for size in 48 128 256; do
        echo "$size"
        echo "$size"
        # Bytes R, G, B, A a pixel; printf's %d would overflow at 2^31 in mawk.
        convert "$icon_dir/io.github.velmoth-$size.png" -depth 8 rgba:- | od -An -v -tu1 -w4 |
            awk '{ printf "%.0f\n", (($4 * 256 + $1) * 256 + $2) * 256 + $3 }'
    done >"$run_dir/icon_committed"
    differing=$(paste -d ' ' "$run_dir/icon_sent" "$run_dir/icon_committed" | awk '$1 != $2' | wc -l)
    [ "$differing" = 0 ] ||
        fail "the window's _NET_WM_ICON differs from the committed pictures in $differing numbers"
else
    [ -n "$icons" ] || fail "the window has no _NET_WM_ICON at scale $scale"
fi

. "$(dirname "$0")/window_grabs.sh"

# Positions in the window's own pixels: the 最大HP box and its "1" button.
pixel() { echo $(($1 * scale)); }
hp_box="$(pixel 105)x$(pixel 18)+$(pixel 272)+$(pixel 40)"
opponent_hp_box="$(pixel 73)x$(pixel 18)+$(pixel 176)+$(pixel 32)"

grab_settled "$run_dir/before.png"
xdotool mousemove --window "$window" "$(pixel 392)" "$(pixel 48)" click 1
grab_after_change "$run_dir/before.png" "$hp_box" "$screenshot" ||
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

kill -0 "$game_pid" 2>/dev/null || fail "the game exited: $(cat "$run_dir/velmoth.log")"
if [ -n "${EXPECTED_LOG:-}" ]; then
    grep -qF "$EXPECTED_LOG" "$run_dir/velmoth.log" ||
        fail "the game's log does not show \"$EXPECTED_LOG\": $(cat "$run_dir/velmoth.log")"
fi
echo "PASS: screenshots at scale $scale in $screenshot and $opponent_shot"
