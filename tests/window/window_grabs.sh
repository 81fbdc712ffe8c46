# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Grabs of a game window on X11 for the tests that play it (sourced, not run): the window is
# $window, $run_dir a scratch folder, `fail` ends the test, and a grab waits up to $grab_seconds
# (default 5) for the window to settle or change.

# The number of pixels in which two pictures differ, within REGION when one is given, as compare
# writes it (1.5e+06 when large). compare exits 1 for pictures that differ and 2 when it fails,
# a missing file for instance. Its callers exit on a failure themselves: in a function called
# by `||` a failed substitution goes unseen.
pixels_differing() {
    status=0
    count=$(compare -metric AE ${3:+-extract "$3"} "$1" "$2" null: 2>&1) || status=$?
    [ "$status" -le 1 ] || fail "compare $1 $2 failed: $count"
    case $count in
        '' | *[!0-9.e+]*) fail "compare $1 $2 gave no pixel count: $count" ;;
    esac
    echo "$count"
}

# Grabs the window into FILE once it has been painted and has settled: two grabs in a row alike
# and not of one colour. The window maps before Qt has painted it.
grab_settled() {
    import -window "$window" "$run_dir/previous.png"
    deadline=$((SECONDS + ${grab_seconds:-5}))
    while [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.05
        import -window "$window" "$1"
        colours=$(identify -format '%k' "$1") || exit 1
        if [ "$colours" -gt 1 ]; then
            differing=$(pixels_differing "$run_dir/previous.png" "$1") || exit 1
            [ "$differing" != 0 ] || return 0
        fi
        mv "$1" "$run_dir/previous.png"
    done
    fail "the window did not settle within 5 s"
}

# Waits until REGION of the window differs from that of BEFORE_PNG, then grabs it into FILE.
grab_after_change() {
    before=$1 region=$2 file=$3
    deadline=$((SECONDS + ${grab_seconds:-5}))
    while [ "$SECONDS" -lt "$deadline" ]; do
        import -window "$window" "$file"
        differing=$(pixels_differing "$before" "$file" "$region") || exit 1
        [ "$differing" = 0 ] || { grab_settled "$file"; return 0; }
        sleep 0.05
    done
    return 1
}
