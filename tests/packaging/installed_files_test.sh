#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: installed_files_test.sh ROOT EXPECTED_FILES VERSION
# The install holds exactly the expected files (EXPECTED_FILES is in C sort order), each icon has
# the size its theme folder names, and the metainfo records the release.
set -eu
root=$1
expected=$2
version=$3

actual=$(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$(cat "$expected")" ]; then
    echo "installed files differ from $expected:"
    echo "$actual" | diff "$expected" - || true
    exit 1
fi

for size in 48 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/io.github.velmoth.png
    if ! file "$icon" | grep -q "PNG image data, $size x $size,"; then
        echo "not a $size px PNG: $(file "$icon")"
        exit 1
    fi
done

release="<release version=\"$version\" date=\"2005-09-03\">"
if ! grep -qF "$release" "$root/usr/share/metainfo/io.github.velmoth.metainfo.xml"; then
    echo "the metainfo lacks $release"
    exit 1
fi
