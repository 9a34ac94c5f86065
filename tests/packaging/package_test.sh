#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as `make package` does and checks it: its name; exactly the files
# of installed_files.txt under /usr, owned by root with the modes Debian expects; the binary
# stripped; its dependencies; the changelog's version; lintian's verdict; and the program taken
# from the package answering --version, --help and a bad argument on the offscreen platform.
#
# Usage: package_test.sh BUILD_DIR
# Exit status: 0 passed, 1 failed, 77 skipped (a needed tool is missing).
set -uo pipefail
build=$1
# shellcheck source=tests/packaging/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
need_tools cpack dpkg-deb dpkg-shlibdeps lintian readelf

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/out/*.deb)
((${#debs[@]} == 1)) || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}
dpkg-deb -I "$deb"

package=$(dpkg-deb -f "$deb" Package)
version=$(dpkg-deb -f "$deb" Version)
upstream=${version%-*}
[[ "$package" == talvinor ]] || fail "the package is named $package"
[[ "$version" == "$upstream"-1 ]] || fail "the version $version has no Debian revision 1"
[[ $(basename "$deb") == "${package}_${version}_$(dpkg --print-architecture).deb" ]] ||
    fail "the package file is named $(basename "$deb")"

# Every entry root:root; directories and the program 755, the other files 644.
dpkg-deb -c "$deb" > "$work/contents"
awk '$2 != "root/root" { print "owner " $2 ": " $6; bad = 1 }
    $1 ~ /^d/ && $1 != "drwxr-xr-x" { print "mode " $1 ": " $6; bad = 1 }
    $1 ~ /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print "mode " $1 ": " $6; bad = 1 }
    $1 ~ /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print "mode " $1 ": " $6; bad = 1 }
    $1 !~ /^[-d]/ { print "not a file or directory: " $6; bad = 1 }
    END { exit bad }' "$work/contents" || fail "owners or modes are not Debian's"
same_files <(awk '$1 ~ /^-/ { print $6 }' "$work/contents" | LC_ALL=C sort) ./usr/

# Dependencies: the libraries dpkg-shlibdeps finds in the binary, the font and Qt's French
# texts; nothing of the tests, benchmarks or OpenGL.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<< "$depends" | sed 's/^ *//; s/ .*//' | LC_ALL=C sort | tr '\n' ' ')
expected="fonts-comic-neue libc6 libfontconfig1 libgcc-s1 libqt6core6 libqt6gui6 libqt6printsupport6 libqt6widgets6 libstdc++6 libxcb1 qt6-translations-l10n "
[[ "$names" == "$expected" ]] || fail "the dependencies are $depends"
[[ "$depends" =~ libqt6widgets6\ \(\>=\ [0-9] ]] || fail "libqt6widgets6 has no version: $depends"

root=$work/root
dpkg-deb -x "$deb" "$root"
readelf -S "$root/usr/bin/talvinor" | grep -Eq '\.(symtab|debug_info)' &&
    fail "the program is not stripped"
read -r _ changelog_version _ < <(zcat "$root/usr/share/doc/talvinor/changelog.Debian.gz")
[[ "$changelog_version" == "($version)" ]] ||
    fail "the changelog's last entry is $changelog_version, the package $version"
grep -q '^License: GPL-3.0-or-later$' "$root/usr/share/doc/talvinor/copyright" ||
    fail "the copyright file names no GPL-3.0-or-later licence"
grep -q "<release version=\"$upstream\"" "$root/usr/share/metainfo/org.talvinor.Talvinor.metainfo.xml" ||
    fail "the metainfo has no release $upstream"

# lintian's errors fail the test; its warnings are shown.
lintian --fail-on error --info "$deb" 2>&1 | tee "$work/lintian.log"
((PIPESTATUS[0] == 0)) || fail "lintian reports errors"

# run ARGUMENT...: the packaged program's status, standard output and error, in three files.
run() {
    QT_QPA_PLATFORM=offscreen "$root/usr/bin/talvinor" "$@" > "$work/stdout" 2> "$work/stderr"
    echo $? > "$work/status"
}
lines() { wc -l < "$1"; }
run --version
[[ $(cat "$work/status") == 0 && $(lines "$work/stdout") == 1 && ! -s "$work/stderr" ]] ||
    fail "--version: status $(cat "$work/status"), $(cat "$work/stdout" "$work/stderr")"
grep -q "^Talvinor $upstream, " "$work/stdout" || fail "--version says $(cat "$work/stdout")"
run --help
[[ $(cat "$work/status") == 0 && $(lines "$work/stdout") == 1 && ! -s "$work/stderr" ]] ||
    fail "--help: status $(cat "$work/status"), $(cat "$work/stdout" "$work/stderr")"
grep -q '^Utilisation' "$work/stdout" || fail "--help says $(cat "$work/stdout")"
run --bavard
[[ $(cat "$work/status") == 2 && ! -s "$work/stdout" && $(lines "$work/stderr") == 1 ]] ||
    fail "--bavard: status $(cat "$work/status"), $(cat "$work/stdout" "$work/stderr")"
grep -q -- '--bavard' "$work/stderr" || fail "the diagnostic does not name --bavard"
echo "PASS: package $(basename "$deb"), depends on $depends"
