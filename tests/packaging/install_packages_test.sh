#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: install_packages_test.sh SOURCE_DIR
# tools/install-packages for a user who is neither root nor has sudo: quiet when nothing is
# missing; otherwise one line naming the missing packages and the command for root, and a
# failure. On a system without apt-get and dpkg: one line, and success, so that the build goes on
# with what is installed. Run as root, the cases run as nobody; PATH leaves sudo out. The script
# and its lists are copied to /tmp, which nobody can reach wherever the source is.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/bin-without-apt"
chmod 755 "$work" "$work/bin" "$work/bin-without-apt"
install=$work/install-packages
cp "$1/tools/install-packages" "$install"
for tool in cat grep dpkg-query id dirname; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
for tool in cat grep id dirname; do
    ln -s "$(command -v "$tool")" "$work/bin-without-apt/$tool"
done
# Present for the script to find; the cases never get as far as running it.
printf '#!/bin/sh\necho "apt-get ran: $*" >&2\nexit 1\n' >"$work/bin/apt-get"
chmod 755 "$work/bin/apt-get"
printf '# comment\ndpkg\n' >"$work/present"
printf 'dpkg\nvelmoth-missing-one\n# comment\nvelmoth-missing-two\n' >"$work/missing"
chmod 644 "$work/present" "$work/missing"

# as_user BIN_DIR COMMAND...
as_user() {
    path=$1
    shift
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups env PATH="$path" "$@"
    else
        env PATH="$path" "$@"
    fi
}

failures=0
fail() {
    echo "FAIL $1"
    failures=$((failures + 1))
}

as_user "$work/bin" "$install" "$work/present" >"$work/out" 2>&1 || fail "nothing missing: exit status $?"
[ -s "$work/out" ] && fail "nothing missing, yet it printed: $(cat "$work/out")"

as_user "$work/bin" "$install" "$work/present" "$work/missing" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -ne 0 ] || fail "missing packages: exit status 0"
[ -s "$work/out" ] && fail "missing packages, stdout: $(cat "$work/out")"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line: $(cat "$work/err")"
missing="velmoth-missing-one velmoth-missing-two"
expected="Missing Debian packages: $missing. As root, run:"
expected="$expected apt-get update && apt-get install --no-install-recommends $missing"
[ "$(cat "$work/err")" = "$expected" ] || fail "the message: $(cat "$work/err")"

as_user "$work/bin-without-apt" "$install" "$work/present" "$work/missing" >"$work/out" 2>"$work/err" ||
    fail "without apt and dpkg: exit status $?"
[ -s "$work/out" ] && fail "without apt and dpkg, stdout: $(cat "$work/out")"
expected="No apt-get and dpkg here: not installing Debian packages, building with what is installed"
[ "$(cat "$work/err")" = "$expected" ] || fail "without apt and dpkg, the message: $(cat "$work/err")"

[ "$failures" -eq 0 ]
