#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: listing_test.sh ROOT SOURCE_DIR
# What a software centre shows from the installed metainfo and desktop entry: every field it
# needs, web addresses that agree with the component id, and a screenshot that is in the
# repository at the size the metainfo gives.
set -u
root=$1
source_dir=$2
metainfo=$root/usr/share/metainfo/io.github.velmoth.metainfo.xml
desktop=$root/usr/share/applications/io.github.velmoth.desktop
failures=0
fail() {
    echo "FAIL $1"
    failures=$((failures + 1))
}

# An io.github.OWNER id belongs to the repositories of OWNER.
id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
owner=${id#io.github.}
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
repository=${homepage#https://github.com/}
[ "${repository%%/*}" = "$owner" ] || fail "homepage $homepage is not under github.com/$owner"

while IFS='|' read -r name line; do
    grep -qF -- "$line" "$metainfo" || fail "$name: the metainfo lacks $line"
done <<LINES
licence|<project_license>MIT</project_license>
developer|<developer_name>Velmoth developers</developer_name>
bug tracker|<url type="bugtracker">$homepage/issues</url>
pointing|<control>pointing</control>
keyboard|<control>keyboard</control>
window width|<display_length compare="ge" side="longest">496</display_length>
window height|<display_length compare="ge" side="shortest">247</display_length>
light colour|<color type="primary" scheme_preference="light">
dark colour|<color type="primary" scheme_preference="dark">
translation|<lang percentage="100">ja</lang>
LINES

# The release 1.00 carries a description.
sed -n '/<release version="1.00"/,/<\/release>/p' "$metainfo" | grep -q '<p>' ||
    fail "release 1.00 has no description"

# The screenshot: scale 2 with a caption, fetched from the repository's main branch, where it is
# the file of that name with the size written beside it.
grep -q '<caption>..*</caption>' "$metainfo" || fail "the screenshot has no caption"
image=$(grep -o '<image type="source"[^>]*>[^<]*</image>' "$metainfo")
url=$(echo "$image" | sed 's|.*>\(.*\)</image>|\1|')
prefix=https://raw.githubusercontent.com/$repository/main/
case $url in
$prefix*) picture=$source_dir/${url#"$prefix"} ;;
*) fail "screenshot $url is not in $repository"; picture=/nonexistent ;;
esac
width=$(echo "$image" | sed -n 's/.* width="\([0-9]*\)".*/\1/p')
height=$(echo "$image" | sed -n 's/.* height="\([0-9]*\)".*/\1/p')
echo "$image" | grep -q ' scale="2"' || fail "the screenshot is not at scale 2: $image"
[ "$width x $height" = "992 x 494" ] || fail "the screenshot is given as $width x $height"
file "$picture" | grep -q "PNG image data, $width x $height," ||
    fail "the screenshot is not a $width x $height PNG: $(file "$picture")"

for line in "GenericName=" "StartupNotify=true"; do
    grep -q "^$line" "$desktop" || fail "the desktop entry lacks $line"
done

[ "$failures" -eq 0 ]
