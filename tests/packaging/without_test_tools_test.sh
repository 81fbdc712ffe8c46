#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: without_test_tools_test.sh CMAKE CTEST SOURCE_DIR WORK_DIR
# A packager's build: the game alone configures without the test frameworks and the benchmarks,
# and ctest in that directory refuses to run, as it would otherwise run the test programs of an
# earlier configure, which are no longer rebuilt.
set -u
cmake=$1
ctest=$2
source_dir=$3
work=$4
rm -rf "$work"
"$cmake" -S "$source_dir" -B "$work" -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    >"$work.log" 2>&1 || {
    cat "$work.log"
    echo "FAIL configure without the test tools"
    exit 1
}
if "$ctest" --test-dir "$work" >"$work.ctest.log" 2>&1; then
    cat "$work.ctest.log"
    echo "FAIL ctest ran in a build configured with BUILD_TESTING=OFF"
    exit 1
fi
grep -qF "BUILD_TESTING=OFF" "$work.ctest.log" || {
    cat "$work.ctest.log"
    echo "FAIL ctest failed without saying why"
    exit 1
}
