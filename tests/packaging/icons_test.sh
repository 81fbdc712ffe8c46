#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: icons_test.sh SOURCE_DIR WORK_DIR
# The committed PNG icons are what tools/render-icons makes of the SVG now.
set -eu
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
"$source_dir/tools/render-icons" "$work"
status=0
for size in 48 128 256; do
    name=io.github.velmoth-$size.png
    # A few pixels may round differently in another version of the renderer.
    differing=$(compare -metric AE -fuzz 2% "$source_dir/data/icons/$name" "$work/$name" null: 2>&1) ||
        true
    if [ "$differing" != 0 ]; then
        echo "data/icons/$name differs from the SVG in $differing pixels: run tools/render-icons"
        status=1
    fi
done
exit $status
