#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: command_line_test.sh VELMOTH VERSION
# Every case runs without a display. The options must be answered without one; a start that
# needs one fails with one line; Qt's own options reach Qt, which the cases on the offscreen
# platform show: the game starts and is still running when `timeout` stops it (status 124).
set -u
velmoth=$1
version=$2
out=$(mktemp)
err=$(mktemp)
# Qt warns on the offscreen platform without a runtime directory.
runtime=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$runtime"' EXIT
failures=0
case_env=""

# Variables of case_env (NAME=value words) are set besides; DISPLAY, WAYLAND_DISPLAY and the
# rest only there. The runtime directory is new, so no Wayland display lives in it. Under a locale
# that is not UTF-8 (LANG unset, for one), Qt 6.8 warns on stderr that it switches to C.UTF-8;
# the cases are about the game's own lines, so they run under it from the start.
run_without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
        XDG_RUNTIME_DIR="$runtime" $case_env timeout 3 "$velmoth" "$@" >"$out" 2>"$err"
}

# Prints what is wrong with the stream in FILE: it must hold a line matching PATTERN, or be
# empty when PATTERN is empty.
stream_problem() {
    name=$1 file=$2 pattern=$3
    if [ -z "$pattern" ]; then
        [ -s "$file" ] && echo "; $name not empty"
    else
        grep -q -- "$pattern" "$file" || echo "; $name lacks /$pattern/"
    fi
}

expect() {
    name=$1 status=$2 stdout_pattern=$3 stderr_pattern=$4
    shift 4
    run_without_display "$@"
    actual=$?
    problem=""
    [ "$actual" -eq "$status" ] || problem="exit status $actual, expected $status"
    problem="$problem$(stream_problem stdout "$out" "$stdout_pattern")"
    problem="$problem$(stream_problem stderr "$err" "$stderr_pattern")"
    if [ -n "$problem" ]; then
        echo "FAIL $name: $problem"
        echo "--- stdout:"; cat "$out"
        echo "--- stderr:"; cat "$err"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

# expect_with ENV CASE...: a case of expect with the variables of ENV set.
expect_with() {
    case_env=$1
    shift
    expect "$@"
    case_env=""
}

no_display="^velmoth: cannot open a display:"
#      case               status  stdout                  stderr                            arguments
expect version            0       "^Velmoth $version\$"   ""                                --version
expect version_short      0       "^Velmoth $version\$"   ""                                -v
expect help               0       "^Usage: .*velmoth"     ""                                --help
expect help_short         0       "--version"             ""                                -h
expect help_names_qt      0       "-platform NAME"        ""                                --help
expect qt_option_version  0       "^Velmoth $version\$"   ""                                -style fusion --version
expect qt_option_joined   0       "^Velmoth $version\$"   ""                                -style=fusion -v
expect unknown_option     1       ""                      "^Unknown option 'fight'"         --fight
expect argument           1       ""                      "^Unexpected argument 'save.txt'" save.txt
expect usage_after_error  1       ""                      "^Usage: .*velmoth"               --fight
expect version_and_more   1       ""                      "^Unexpected argument 'x'"        --version x
expect qt_option_no_value 1       ""                      "^Missing value after '-style'"   -style
expect no_display         1       ""                      "$no_display neither DISPLAY nor WAYLAND_DISPLAY is set\$"
expect display_option     1       ""                      "$no_display the X display :99999 refused the connection\$" -display :99999
expect unknown_platform   1       ""                      "^velmoth: cannot open a display: .*\"nosuch\"" -platform nosuch
expect style_reaches_qt   124     ""                      "invalid style override 'nosuch'" -platform offscreen -style nosuch
expect session_restart    124     ""                      ""                                -platform offscreen -session 1f2e3d_4c5b -style fusion

refused="refused the connection"
#           environment                                    case              status stdout stderr
expect_with "DISPLAY=:99999"                               x_refused         1      ""     "$no_display the X display :99999 $refused\$"
# The Wayland cases need Qt's Wayland platform (make test installs it): without it they are left
# out, and the test reports itself skipped rather than passed.
case_env="QT_QPA_PLATFORM=wayland"
run_without_display
case_env=""
if grep -q 'platform plugin "wayland"' "$err"; then
    expect_wayland() { unchecked="$unchecked $2"; }
else
    expect_wayland() { expect_with "$@"; }
fi
unchecked=""
expect_wayland "WAYLAND_DISPLAY=nosuch"                    wayland_refused   1      ""     "$no_display the Wayland display nosuch $refused, and DISPLAY is not set\$"
expect_wayland "WAYLAND_DISPLAY=nosuch DISPLAY=:99999"     both_refused      1      ""     "$no_display the Wayland display nosuch and the X display :99999 $refused\$"
expect_wayland "QT_QPA_PLATFORM=wayland"                   wayland_default   1      ""     "$no_display the Wayland display wayland-0 $refused\$"
expect_with "QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=nosuch"   x_without_display 1      ""     "$no_display DISPLAY is not set\$"

# Nothing but the one version line, and a failed start says so in one line.
run_without_display --version
if [ "$(cat "$out")" != "Velmoth $version" ]; then
    echo "FAIL version_exact: got '$(cat "$out")'"
    failures=$((failures + 1))
fi
run_without_display
if [ "$(wc -l <"$err")" -ne 1 ]; then
    echo "FAIL no_display_one_line: stderr has $(wc -l <"$err") lines:"
    cat "$err"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
if [ -n "$unchecked" ]; then
    echo "Skipped:$unchecked: Qt's Wayland platform plugin is not installed (qt6-wayland)"
    exit 77
fi
