#!/bin/sh
# Usage: installed_files_test.sh ROOT EXPECTED_FILES
# The install holds exactly the expected files (EXPECTED_FILES is in C sort order), and each icon
# has the size its theme folder names.
set -eu
root=$1
expected=$2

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
