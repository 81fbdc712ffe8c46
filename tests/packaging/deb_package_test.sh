#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: deb_package_test.sh BUILD_DIR OUT_DIR VERSION EXPECTED_FILES MAINTAINER SOURCE_DIR
# Builds the .deb twice as `make package` does, but into OUT_DIR, and checks that the two are
# byte-identical with the last commit's file times, that lintian finds no error or warning,
# that the packaged binary is hardened, its control fields, and that it holds exactly the
# expected files (EXPECTED_FILES is in C sort order).
set -eu
build_dir=$1
out_dir=$2
version=$3
expected=$4
maintainer=$5
source_dir=$6

failures=0
fail() {
    echo "FAIL $1"
    failures=$((failures + 1))
}

rm -rf "$out_dir"
mkdir -p "$out_dir"
deb_name=velmoth_${version}_$(dpkg --print-architecture).deb
for packaging in first second; do
    cpack --config "$build_dir/CPackConfig.cmake" -B "$out_dir/$packaging" \
        >"$out_dir/$packaging.log" 2>&1 || {
        cat "$out_dir/$packaging.log"
        exit 1
    }
    [ -f "$out_dir/$packaging/$deb_name" ] || {
        echo "no $deb_name; cpack made: $(ls "$out_dir/$packaging")"
        exit 1
    }
done
deb=$out_dir/first/$deb_name
dpkg-deb -x "$deb" "$out_dir/contents"
velmoth=$out_dir/contents/usr/games/velmoth
# Every check of the program below would fail for want of it.
[ -x "$velmoth" ] || {
    echo "FAIL the package has no usr/games/velmoth; it holds:"
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }'
    exit 1
}

# Reproducible: each packaging installs the files afresh, so only fixed file times make the two
# equal, and those are the time of the last commit.
cmp "$deb" "$out_dir/second/$deb_name" || fail "two packagings of one build differ"
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}
commit_time=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
times=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk '{ print $4, $5 }' |
    sort -u)
[ "$times" = "$commit_time" ] || fail "file times are not the last commit's ($commit_time): $times"

# lintian exits 0 on info tags; they are explained in docs/packaging.md.
lintian --pedantic --info --fail-on error,warning "$deb" 2>"$out_dir/lintian.err" || {
    cat "$out_dir/lintian.err"
    fail "lintian found errors or warnings"
}

field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = velmoth ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer: $(field Maintainer)"
# Left at its default, the Maintainer is a placeholder that cannot be mailed, and docs/packaging.md
# tells packagers how to replace it.
case $maintainer in
*.invalid\>) grep -qF "\`$maintainer\`" "$source_dir/docs/packaging.md" ||
    fail "docs/packaging.md does not name the placeholder Maintainer $maintainer" ;;
*) echo "Maintainer set by the packager: $maintainer" ;;
esac
zcat "$out_dir/contents/usr/share/doc/velmoth/changelog.gz" | grep -qF -- " -- $maintainer  " ||
    fail "the changelog is not signed by $maintainer"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"

# Each Depends entry, alternatives and all, without version constraints.
depends=$(field Depends | tr ',' '\n' | sed 's/([^)]*)//g; s/  */ /g; s/^ //; s/ $//')
echo "$depends" | grep -qxF "fonts-noto-cjk | fonts-japanese-gothic" ||
    fail "Depends lacks the font: $(field Depends)"
# The test framework belongs to the tests, the VNC and TUIO plugins to nobody here.
echo "$depends" | grep -qE '^(libqt6test|qt6-qpa-plugins)' && fail "Depends: $(field Depends)"

# Whatever a release names its library packages (libqt6core6 on Debian 12, libqt6core6t64 on
# Debian 13), the package that provides each library the binary needs is among the Depends, and
# so is the one that provides Qt's xcb display plugin, which no binary names.
alternatives=$(echo "$depends" | sed 's/ | /\n/g')
owner() { # the package holding FILE (a path as the loader resolved it), without its arch
    dpkg -S "*/$(basename "$1")" 2>/dev/null | while IFS= read -r line; do
        [ "$(realpath "${line#*: }")" = "$(realpath "$1")" ] && echo "${line%%: *}"
    done | sed 's/:.*//' | head -n 1
}
for soname in $(readelf -d "$velmoth" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    # ldd writes "soname => path (address)", and the dynamic loader as "path (address)".
    path=$(ldd "$velmoth" | sed -n "s|^\t$soname => \(/[^ ]*\) .*|\1|p; s|^\t\(/[^ ]*/$soname\) .*|\1|p")
    package=$(owner "$path")
    [ -n "$package" ] || { fail "no package provides $soname ($path)"; continue; }
    echo "$alternatives" | grep -qxF "$package" ||
        fail "Depends lacks $package, which provides $soname: $(field Depends)"
done
xcb_plugin=$(dpkg -S '*/platforms/libqxcb.so' 2>/dev/null | sed -n 's/^\([^:]*\):[^:]*: .*/\1/p' | head -n 1)
[ -n "$xcb_plugin" ] || fail "no installed package holds Qt's xcb plugin"
echo "$alternatives" | grep -qxF "$xcb_plugin" ||
    fail "Depends lacks $xcb_plugin, which holds Qt's xcb plugin: $(field Depends)"

# dpkg-deb -c lists tar entries: mode, owner, size, date, time, then the path.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | LC_ALL=C sort)
if [ "$files" != "$(cat "$expected")" ]; then
    echo "$files" | diff "$expected" - || true
    fail "package files differ from $expected"
fi
owners=$(dpkg-deb -c "$deb" | awk '{ print $2 }' | sort -u)
[ "$owners" = root/root ] || fail "files not owned by root: $owners"
# The manual page sends players to the README the package installs.
zcat "$out_dir/contents/usr/share/man/man6/velmoth.6.gz" | sed -n '/^\.SH "SEE ALSO"/,$p' |
    grep -qF /usr/share/doc/velmoth/README.md.gz ||
    fail "the manual page's SEE ALSO does not name /usr/share/doc/velmoth/README.md.gz"

# The menu starts the program by name: it has to be in the package's /usr/games, which is on
# the PATH Debian gives its users.
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$out_dir/contents/usr/share/applications/io.github.velmoth.desktop")
[ -x "$out_dir/contents/usr/games/$program" ] ||
    fail "the desktop entry starts '$program', not in /usr/games (the build has to be configured with -DCMAKE_INSTALL_BINDIR=games, as the Makefile does)"
grep -q '^ENV_PATH.*:/usr/games' /etc/login.defs || fail "/usr/games is not on Debian's user PATH"

# The packaged program, stripped as it is, still answers.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$velmoth" --version) || fail "packaged --version failed"
[ "$answer" = "Velmoth $version" ] || fail "packaged --version: $answer"
readelf -d "$velmoth" | grep -E 'RPATH|RUNPATH' && fail "packaged velmoth has a library search path"
readelf -S "$velmoth" | grep -qF '.comment' && fail "packaged velmoth keeps its .comment section"

# Hardened as Debian 12 builds its packages (stack clash and control-flow protection came into
# Debian's flags later, so hardening-check's own exit status is not the measure).
hardening-check --verbose "$velmoth" >"$out_dir/hardening.txt" || true
cat "$out_dir/hardening.txt"
for check in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
    "Read-only relocations" "Immediate binding"; do
    grep -q "^ $check: yes" "$out_dir/hardening.txt" || fail "hardening-check: $check"
done
# hardening-check sees one fortified call; every compilation has to be fortified, at the level the
# build flags chose or at the project's 2.
commands=$(grep -c '"command":' "$build_dir/compile_commands.json")
fortified=$(grep -c '"command":.* -D_FORTIFY_SOURCE=[23] ' "$build_dir/compile_commands.json" || true)
[ "$fortified" -eq "$commands" ] || fail "only $fortified of $commands compilations fortified"

[ "$failures" -eq 0 ]
