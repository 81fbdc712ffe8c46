#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: deb_package_test.sh BUILD_DIR OUT_DIR VERSION EXPECTED_FILES
# Builds the .deb as `make package` does, but into OUT_DIR, and checks its control fields and
# that it holds exactly the expected files (EXPECTED_FILES is in C sort order).
set -eu
build_dir=$1
out_dir=$2
version=$3
expected=$4

rm -rf "$out_dir"
cpack --config "$build_dir/CPackConfig.cmake" -B "$out_dir" >"$out_dir.log" 2>&1 || {
    cat "$out_dir.log"
    exit 1
}
deb=$out_dir/velmoth_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || {
    echo "no $deb; cpack made: $(ls "$out_dir")"
    exit 1
}

failures=0
fail() {
    echo "FAIL $1"
    failures=$((failures + 1))
}

field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = velmoth ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Recommends)" = fonts-noto-cjk ] || fail "Recommends: $(field Recommends)"

# Each Depends entry is one package name, maybe with a version constraint.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
# Computed from the binary: the C and C++ runtimes and the Qt libraries it links.
for package in libc6 libstdc++6 libqt6core6 libqt6widgets6 qt6-qpa-plugins; do
    echo "$depends" | grep -qx "$package" || fail "Depends lacks $package: $(field Depends)"
done
# The test framework belongs to the tests, never to what players install.
echo "$depends" | grep -q '^libqt6test' && fail "Depends has Qt Test: $(field Depends)"

# dpkg-deb -c lists tar entries: mode, owner, size, date, time, then the path.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | LC_ALL=C sort)
if [ "$files" != "$(cat "$expected")" ]; then
    echo "$files" | diff "$expected" - || true
    fail "package files differ from $expected"
fi
owners=$(dpkg-deb -c "$deb" | awk '{ print $2 }' | sort -u)
[ "$owners" = root/root ] || fail "files not owned by root: $owners"

# The packaged program, stripped as it is, still answers; and it searches no library path of
# its own, which a program in /usr/bin must not.
dpkg-deb -x "$deb" "$out_dir/contents"
velmoth=$out_dir/contents/usr/bin/velmoth
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$velmoth" --version) || fail "packaged --version failed"
[ "$answer" = "Velmoth $version" ] || fail "packaged --version: $answer"
readelf -d "$velmoth" | grep -E 'RPATH|RUNPATH' && fail "packaged velmoth has a library search path"

[ "$failures" -eq 0 ]
