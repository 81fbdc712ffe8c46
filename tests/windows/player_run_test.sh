#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# A player's run of the Windows zip, under wine on the X display DISPLAY (run_on_xvfb.sh gives it
# one of its own): unpacks the zip, asks velmoth.exe for its version, starts it, clicks the "1"
# button of 最大HP, types level 18918 and presses "ok", fights, and closes the window with Alt+F4;
# the game must exit with status 0. The pictures go to OUTPUT_DIR. The window after
# the level's "ok" is compared with the Linux window's LINUX_PNG (docs/screenshot.png, or its
# scale-2 twin) outside the text, whose glyphs Windows' font engine draws otherwise.
# Usage: player_run_test.sh ZIP WINE_PREFIX OUTPUT_DIR SCALE LINUX_PNG
set -euo pipefail
. "$(dirname "$0")/../display_server.sh"

zip=$1
prefix=$2
output=$3
scale=$4
linux_png=$5
here=$(cd "$(dirname "$0")" && pwd)
wine_run="$here/../../tools/windows/run-under-wine"

[ -n "${DISPLAY:-}" ] || fail "DISPLAY is not set; run it under run_on_xvfb.sh"
[ -f "$zip" ] || fail "$zip is missing; make windows writes it"

mkdir -p "$output"
unzip -q "$zip" -d "$run_dir"
game=$(echo "$run_dir"/velmoth-*/velmoth.exe)
[ -f "$game" ] || fail "the zip holds no velmoth-*/velmoth.exe"

# run_on_xvfb.sh chooses Qt's X11 platform for Linux programs; the zip's game chooses its own.
unset QT_QPA_PLATFORM
version=$("$wine_run" "$prefix" -- "$game" --version) || fail "velmoth.exe --version failed"
[ "$version" = "Velmoth 1.00" ] || fail "velmoth.exe --version printed '$version'"

if [ "$scale" != 1 ]; then
    export QT_SCALE_FACTOR=$scale
fi
start_in_background "$wine_run" "$prefix" -- "$game" 2>"$run_dir/velmoth.log"
game_pid=$started_pid

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Velmoth$' | head -n 1) ||
    fail "no window named Velmoth appeared within 60 s: $(cat "$run_dir/velmoth.log")"

# wine starts a program more slowly than Linux does, and draws it more slowly too.
grab_seconds=10
. "$here/../window/window_grabs.sh"

# Positions in the window's own pixels, as in the Linux run: boxes and the buttons' middles.
pixel() { echo $(($1 * scale)); }
box() { echo "$(pixel "$1")x$(pixel "$2")+$(pixel "$3")+$(pixel "$4")"; }
click() { xdotool mousemove --window "$window" "$(pixel "$1")" "$(pixel "$2")" click 1; }
hp_box=$(box 105 18 272 40)
opponent_hp_box=$(box 73 18 176 32)
lose_box=$(box 65 18 64 120)
win_box=$(box 65 18 64 88)

grab_settled "$output/start.png"
size=$(identify -format '%wx%h' "$output/start.png")
[ "$size" = "$(pixel 496)x$(pixel 247)" ] || fail "the window is $size, not 496x247 at scale $scale"

click 392 48
grab_after_change "$output/start.png" "$hp_box" "$output/hp_1.png" ||
    fail "clicking the 1 button of 最大HP did not change the 最大HP box within 10 s"

# Without a window manager the keyboard follows the pointer: type into the level box.
click 56 201
xdotool type --delay 50 18918
click 124 200
grab_after_change "$output/hp_1.png" "$opponent_hp_box" "$output/level_18918.png" ||
    fail "level 18918 and ok did not change the opponent's HP box within 10 s"

click 100 228
grab_after_change "$output/level_18918.png" "$lose_box" "$output/fight.png" ||
    grab_after_change "$output/level_18918.png" "$win_box" "$output/fight.png" ||
    fail "the fight against level 18918 changed neither 勝ち nor 負け within 10 s"

# The same window as on Linux where no text is: the lines and a box's frame, pixel for pixel
# up to the palettes' grey levels (Windows' window colour is a shade lighter). The text itself
# differs: Windows' font engine draws other glyph shapes from the same fonts.
for strip in "3 240 255 0" "224 3 263 7" "224 3 263 175" "224 3 263 207" "96 3 151 159" \
    "3 65 7 7"; do
    region=$(box $strip)
    differing=$(compare -metric AE -fuzz 5% -extract "$region" "$output/level_18918.png" \
        "$linux_png" null: 2>&1) || [ "$?" = 1 ] || fail "compare failed: $differing"
    [ "$differing" = 0 ] ||
        fail "the window differs from the Linux window's in $differing pixels of $region"
done

kill -0 "$game_pid" 2>/dev/null || fail "the game exited before Alt+F4: $(cat "$run_dir/velmoth.log")"
xdotool mousemove --window "$window" "$(pixel 300)" "$(pixel 5)" key alt+F4
status=0
timeout 20 tail --pid="$game_pid" -f /dev/null || fail "the game did not end within 20 s of Alt+F4"
wait "$game_pid" || status=$?
[ "$status" = 0 ] || fail "the game exited with status $status: $(cat "$run_dir/velmoth.log")"
echo "PASS: the zip's game played at scale $scale; pictures in $output"
