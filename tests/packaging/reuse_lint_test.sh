#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: reuse_lint_test.sh SOURCE_DIR WORK_DIR
# reuse lint over the project's own files, those git tracks, as they are in the work tree: a
# build directory inside the source, or any other untracked file, is not the project's. They are
# copied to WORK_DIR and linted there. Outside a git work tree, which files are the project's is
# unknown, and the test says it is skipped.
set -eu
source_dir=$1
work=$2
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "Skipped: $source_dir is not a git work tree, so its tracked files are unknown"
    exit 0
fi
rm -rf "$work"
mkdir -p "$work"
# A tracked file deleted in the work tree is gone from the project too.
(cd "$source_dir" && git ls-files -z | xargs -0 sh -c '
    for file; do [ ! -e "$file" ] || cp -P --parents -- "$file" "$0"; done' "$work")
reuse --root "$work" lint
