#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: installed_files_test.sh ROOT EXPECTED_FILES VERSION BINDIR DOCDIR FULL_DOCDIR
# The install under ROOT/usr holds exactly the expected files (EXPECTED_FILES is in C sort order
# and has the executable in usr/games, which BINDIR replaces), each icon has the size its theme
# folder names, the metainfo records the release, and the manual page points to the installed
# README, which tells how to play and how numbers are written and read. DOCDIR is the
# documentation directory under the prefix, FULL_DOCDIR the same where the build installs it.
set -eu
root=$1
expected=$2
version=$3
bindir=$4
docdir=$5
full_docdir=$6

actual=$(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(sed "s|^usr/games/velmoth\$|usr/$bindir/velmoth|" "$expected" | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
    echo "installed files differ from $expected (the executable in usr/$bindir):"
    echo "$actual" | diff - "$wanted" || true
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

# The players' documents, in English and in Japanese: the same sections, and nothing that
# only builds the game.
readme=$root/usr/$docdir/README.md.gz
readme_ja=$root/usr/$docdir/README.ja.md.gz
for heading in "## How to play" "## The window" "## How numbers are written and read"; do
    zcat "$readme" | grep -qxF "$heading" || { echo "$readme lacks $heading"; exit 1; }
done
for heading in "## 遊び方" "## ウィンドウ" "## 数の書き方と読み方"; do
    zcat "$readme_ja" | grep -qxF "$heading" || { echo "$readme_ja lacks $heading"; exit 1; }
done
for document in "$readme" "$readme_ja"; do
    [ "$(zcat "$document" | grep -c '^## ')" -eq 3 ] ||
        { echo "$document has other sections: $(zcat "$document" | grep '^## ')"; exit 1; }
    zcat "$document" | grep -qF "make test" && { echo "$document tells how to build"; exit 1; }
done
# Each manual page sends its reader to the README in its language; man finds the Japanese one
# under a Japanese locale in man/ja.
for page in "man6/velmoth.6.gz SEE.ALSO README.md.gz" "ja/man6/velmoth.6.gz 関連項目 README.ja.md.gz"; do
    set -- $page
    see_also=$(zcat "$root/usr/share/man/$1" | sed -n "/^\.SH \"\{0,1\}$2/,\$p")
    echo "$see_also" | grep -qF "$full_docdir/$3" ||
        { echo "the SEE ALSO of man/$1 does not name $full_docdir/$3: $see_also"; exit 1; }
done
