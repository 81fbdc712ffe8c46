#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: icons_test.sh SOURCE_DIR
# The committed PNG icons are those tools/render-icons made from the SVG as it is now: the record
# it wrote beside them holds the checksums of the SVG and of each PNG. Nothing is rendered here,
# so the answer does not depend on the version of the renderer installed.
set -eu
cd "$1/data"
record=icons/rendered.sha256
recorded=$(sed 's/^[0-9a-f]*  //' "$record" | LC_ALL=C sort)
expected=$(printf '%s\n' io.github.velmoth.svg icons/*.png | LC_ALL=C sort)
if [ "$recorded" != "$expected" ]; then
    echo "data/$record covers other files than the SVG and data/icons/*.png: run tools/render-icons"
    exit 1
fi
sha256sum --check --strict --quiet "$record" || {
    echo "the SVG or a PNG changed since tools/render-icons made data/$record: run it"
    exit 1
}
