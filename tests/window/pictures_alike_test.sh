#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: pictures_alike_test.sh REFERENCE_PNG PNG...
# Every PNG is pixel for pixel the REFERENCE_PNG; a picture that cannot be compared fails too.
set -u
reference=$1
shift
failures=0
for picture in "$@"; do
    status=0
    count=$(compare -metric AE "$reference" "$picture" null: 2>&1) || status=$?
    if [ "$status" -eq 0 ] && [ "$count" = 0 ]; then
        echo "ok   $picture"
    elif [ "$status" -eq 1 ]; then
        echo "FAIL $picture differs from $reference in $count pixels"
        failures=$((failures + 1))
    else
        echo "FAIL compare $reference $picture failed: $count"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
