#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: readme_holds_player_documents_test.sh SOURCE_DIR
# The package installs the players' documents of docs/player/, and each README shows the same
# words to those who read the source: every paragraph of a player's document stands in its
# README word for word, whatever its headings are called, so that neither changes alone.
set -eu
cd "$1"
status=0
for pair in "README.md docs/player/README.md" "README.ja.md docs/player/README.ja.md"; do
    set -- $pair
    # RS= reads the player's document a paragraph at a time; README is read a line at a time.
    missing=$(awk 'FILENAME == readme { text = text $0 "\n"; next }
                   index(text, $0 "\n") == 0 { sub(/\n.*/, ""); print "  " $0 }' \
                  readme="$1" "$1" RS= "$2")
    if [ -n "$missing" ]; then
        echo "$1 lacks these paragraphs of $2 (or has them changed):"
        echo "$missing"
        status=1
    fi
done
exit $status
