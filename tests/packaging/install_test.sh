#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what lands there: exactly the files of
# installed_files.txt but the copyright file and changelog, which debhelper adds to the package;
# each PNG icon the size its folder names, on a transparent ground; the SVG icon the same
# picture; a desktop entry and AppStream metainfo that their validators accept and that name
# each other, the icon and the program; a man page that man and groff read without a warning
# under any locale, and that never hyphenates its French words.
#
# Usage: install_test.sh BUILD_DIR
# Exit status: 0 passed, 1 failed, 77 skipped (a needed tool is missing).
set -uo pipefail
build=$1
# shellcheck source=tests/packaging/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools desktop-file-validate appstreamcli xmllint man rsvg-convert /usr/bin/convert /usr/bin/compare
convert=/usr/bin/convert
compare=/usr/bin/compare

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log" ||
    fail "cmake --install failed: $(cat "$work/install.log")"
same_files <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) "" \
    '^share/doc/talvinor/\(copyright\|changelog\.Debian\.gz\)$'

id=org.talvinor.Talvinor
icons=$prefix/share/icons/hicolor
for png in "$icons"/*/apps/"$id".png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    read -r size alpha < <("$convert" "$png" -format '%wx%h %[fx:p{0,0}.a]\n' info:)
    [[ "$size" == "$folder" ]] || fail "the icon in $folder is $size"
    [[ "$alpha" == 0 ]] || fail "the icon in $folder has no transparent corner"
done

# The SVG drawn by librsvg, as the desktop draws it, against the PNG drawn by Qt: the same
# picture up to antialiasing.
rsvg-convert -w 64 -h 64 "$icons/scalable/apps/$id.svg" -o "$work/svg.png" ||
    fail "librsvg cannot draw the SVG icon"
"$convert" "$work/svg.png" -background white -flatten "$work/svg-flat.png"
"$convert" "$icons/64x64/apps/$id.png" -background white -flatten "$work/png-flat.png"
difference=$("$compare" -metric RMSE "$work/svg-flat.png" "$work/png-flat.png" null: 2>&1 |
    sed 's/.*(\(.*\))/\1/')
echo "SVG and 64 px PNG icons: RMSE $difference"
awk -v d="$difference" 'BEGIN { exit !(d < 0.1) }' || fail "the SVG icon is not the PNG's picture"

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses the metainfo"
# The tree check finds the desktop entry that the metainfo launches.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli refuses the installed tree"
key() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(key Icon) == "$id" ]] || fail "the desktop entry's icon is $(key Icon)"
program=$(key Exec | cut -d' ' -f1)
[[ -x "$prefix/bin/$program" ]] || fail "the desktop entry starts $(key Exec)"
[[ $(key Exec) == "$program %f" ]] || fail "the desktop entry opens no file: $(key Exec)"
# Double-clicking a notebook opens it: the entry takes the type the MIME package declares.
mime=$prefix/share/mime/packages/$id.xml
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
[[ $(key MimeType) == "$type;" ]] || fail "the desktop entry takes $(key MimeType), not $type"
grep -q '<glob pattern="\*.talvinor"/>' "$mime" || fail "the notebooks are not *.talvinor"
xmllint --noout "$mime" || fail "the MIME package is not well-formed XML"
"$prefix/bin/$program" --check "$prefix/share/doc/talvinor/examples/exemple.talvinor" ||
    fail "the example notebook does not pass its check"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo launches another desktop entry"
grep -q "<binary>$program</binary>" "$metainfo" || fail "the metainfo names another program"

man_page=$prefix/share/man/man1/talvinor.1.gz
warnings=$(zcat "$man_page" | groff -man -Tutf8 -ww -z 2>&1)
[[ -z "$warnings" ]] || fail "groff warns about the man page: $warnings"
# A hyphenated word would end a line with a hyphen: the page writes none at the end of a word.
for locale in C C.UTF-8 $(locale -a | grep -ix 'fr_FR\.utf-\?8'); do
    for width in 60 100; do
        text=$(LC_ALL=$locale MANWIDTH=$width man --warnings -l "$man_page" 2> "$work/man.err")
        [[ ! -s "$work/man.err" ]] ||
            fail "man warns about the man page under $locale: $(cat "$work/man.err")"
        [[ -n "$text" ]] || fail "man shows nothing under $locale"
        hyphenated=$(grep -E '[[:alpha:]](-|‐)$' <<< "$text")
        [[ -z "$hyphenated" ]] || fail "man hyphenates under $locale, $width columns: $hyphenated"
    done
done
echo "PASS: install into a temporary prefix"
