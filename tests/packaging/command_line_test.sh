#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: command_line_test.sh VELMOTH VERSION
# The options must be answered with no display at all, so every case runs without one.
set -u
velmoth=$1
version=$2
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failures=0

run_without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$velmoth" "$@" >"$out" 2>"$err"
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

#      case               status  stdout                  stderr                            arguments
expect version            0       "^Velmoth $version\$"   ""                                --version
expect version_short      0       "^Velmoth $version\$"   ""                                -v
expect help               0       "^Usage: .*velmoth"     ""                                --help
expect help_short         0       "--version"             ""                                -h
expect unknown_option     1       ""                      "^Unknown option 'fight'"         --fight
expect qt_option          1       ""                      "^Unknown option 'platform'"      -platform offscreen
expect argument           1       ""                      "^Unexpected argument 'save.txt'" save.txt
expect usage_after_error  1       ""                      "^Usage: .*velmoth"               --fight
expect version_and_more   1       ""                      "^Unexpected argument 'x'"        --version x

# Nothing but the one version line.
run_without_display --version
if [ "$(cat "$out")" != "Velmoth $version" ]; then
    echo "FAIL version_exact: got '$(cat "$out")'"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
