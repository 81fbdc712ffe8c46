#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: build_flags_test.sh CMAKE SOURCE_DIR WORK_DIR
# Configures the game with the CXXFLAGS a distribution may give and checks, in the compile
# commands, that every compilation is fortified at the level the flags chose, and at 2 when they
# choose none: the project's own hardening never lowers theirs.
set -u
cmake=$1
source_dir=$2
work=$3
failures=0
mkdir -p "$work"

# case name | CXXFLAGS | the one level every compilation gets
while IFS='|' read -r name flags level; do
    build=$work/$name
    rm -rf "$build"
    if ! CXXFLAGS=$flags "$cmake" -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF >"$build.log" 2>&1; then
        cat "$build.log"
        echo "FAIL $name: configure failed"
        failures=$((failures + 1))
        continue
    fi
    commands=$(grep '"command":' "$build/compile_commands.json")
    count=$(echo "$commands" | wc -l)
    at_level=$(echo "$commands" | grep -c -- "-D_FORTIFY_SOURCE=$level\( \|\"\)")
    others=$(echo "$commands" | grep -o -- "-D_FORTIFY_SOURCE=[0-9]*" | grep -cvx -- "-D_FORTIFY_SOURCE=$level")
    if [ "$at_level" -ne "$count" ] || [ "$others" -ne 0 ]; then
        echo "FAIL $name: of $count compilations $at_level at level $level, $others other levels"
        failures=$((failures + 1))
    else
        echo "ok   $name: $count compilations at level $level"
    fi
done <<CASES
project_default||2
debian|-g -O2 -D_FORTIFY_SOURCE=2|2
level_3|-O2 -D_FORTIFY_SOURCE=3|3
undefined_then_3|-O2 -Wp,-U_FORTIFY_SOURCE,-D_FORTIFY_SOURCE=3|3
CASES

[ "$failures" -eq 0 ]
