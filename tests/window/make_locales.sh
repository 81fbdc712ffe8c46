#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: make_locales.sh DIR LOCALE...
# Compiles each LOCALE (such as ja_JP) with UTF-8 into DIR/LOCALE.UTF-8, for tests that run with
# LOCPATH=DIR: they then meet the locale whatever the machine has installed. A locale already
# there is kept.
set -eu
dir=$1
shift
mkdir -p "$dir"
command -v localedef >/dev/null || { echo "FAIL: localedef is missing (libc-bin)" >&2; exit 1; }
for locale in "$@"; do
    [ -f "$dir/$locale.UTF-8/LC_CTYPE" ] && continue
    [ -f "/usr/share/i18n/locales/$locale" ] || {
        echo "FAIL: no source for $locale in /usr/share/i18n/locales; make test installs the" \
            "locales package (debian-packages/test lists it)" >&2
        exit 1
    }
    # Written beside and moved in whole, so that a stopped run leaves no half locale.
    rm -rf "$dir/$locale.UTF-8.new"
    localedef -i "$locale" -f UTF-8 "$dir/$locale.UTF-8.new" ||
        { echo "FAIL: localedef could not compile $locale.UTF-8" >&2; exit 1; }
    rm -rf "$dir/$locale.UTF-8"
    mv "$dir/$locale.UTF-8.new" "$dir/$locale.UTF-8"
done
