#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as `make package` does, twice, in two folders, and checks that the
# two packages are the same byte for byte. Then checks one: its name; exactly the files of
# installed_files.txt under /usr, owned by root with the modes Debian expects; the binary
# stripped and built with Debian's hardening; its dependencies; the changelog's version and the
# copyright file; lintian's silence, pedantic tags included; and the program taken from the
# package answering --version, --help, a bad argument and a full disk on the offscreen platform.
#
# Usage: package_test.sh SOURCE_DIR
# Exit status: 0 passed, 1 failed, 77 skipped (a needed tool is missing).
set -uo pipefail
source_dir=$1
# shellcheck source=tests/packaging/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools dpkg-buildpackage dh git dpkg-deb lintian hardening-check readelf

# build FOLDER: one package built into $work/FOLDER, its log beside it. Niced, so that the tests
# running meanwhile that wait on time keep the processor.
build() {
    nice -n 10 bash "$source_dir/packaging/build-package.sh" "$work/$1" > "$work/$1.log" 2>&1
}
build first &
first=$!
build second &
second=$!
wait $first || fail "the package build failed: $(tail -n 40 "$work/first.log")"
wait $second || fail "the second package build failed: $(tail -n 40 "$work/second.log")"
debs=("$work"/first/*.deb)
((${#debs[@]} == 1)) || fail "the build made ${#debs[@]} packages"
deb=${debs[0]}
dpkg-deb -I "$deb"

# The same sources built again elsewhere: the same package (SOURCE_DATE_EPOCH from the
# changelog, paths mapped out of the binary).
again=$work/second/$(basename "$deb")
if ! cmp -s "$deb" "$again"; then
    diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$again")
    diff <(dpkg-deb -I "$deb" md5sums) <(dpkg-deb -I "$again" md5sums)
    fail "two builds of the same sources differ"
fi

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
# texts; nothing of the tests, benchmarks or OpenGL. CUPS's library comes with Qt's print
# support, which loads it to print.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<< "$depends" | sed 's/^ *//; s/ .*//' | LC_ALL=C sort | tr '\n' ' ')
expected="fonts-comic-neue libc6 libfontconfig1 libgcc-s1 libqt6core6 libqt6gui6 libqt6printsupport6 libqt6widgets6 libstdc++6 libxcb1 qt6-translations-l10n "
[[ "$names" == "$expected" ]] || fail "the dependencies are $depends"
[[ "$depends" =~ libqt6widgets6\ \(\>=\ [0-9] ]] || fail "libqt6widgets6 has no version: $depends"

root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/talvinor
readelf -S "$program" | grep -Eq '\.(symtab|debug_info)' && fail "the program is not stripped"
# PIE, stack protector, fortified functions, full RELRO and immediate binding; Debian 12's
# flags do not ask for control-flow protection.
hardening-check --nocfprotection "$program" || fail "the program lacks some hardening"
# The standard C++ streams are made only to answer the command line: made at every start, as
# <iostream> makes them, they would keep the C++ locale in memory for nothing.
readelf --dyn-syms -W "$program" | grep -q '_ZNSt8ios_base4InitC1Ev' &&
    fail "the program makes the standard C++ streams at every start (<iostream>)"
read -r _ changelog_version _ < <(zcat "$root/usr/share/doc/talvinor/changelog.Debian.gz")
[[ "$changelog_version" == "($version)" ]] ||
    fail "the changelog's last entry is $changelog_version, the package $version"
cmp -s "$root/usr/share/doc/talvinor/copyright" "$source_dir/debian/copyright" ||
    fail "the package's copyright file is not debian/copyright"
grep -q "<release version=\"$upstream\"" "$root/usr/share/metainfo/org.talvinor.Talvinor.metainfo.xml" ||
    fail "the metainfo has no release $upstream"

# lintian has nothing to say, at any level: no hardening tag, no man page warning. Left out: the
# package is not uploaded to Debian, so its first changelog entry closes no bug; lintian's
# speller knows English words only, and the man page and the program speak French.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
    --suppress-tags initial-upload-closes-no-bugs,typo-in-manual-page,spelling-error-in-binary \
    "$deb" 2>&1 |
    tee "$work/lintian.log"
((PIPESTATUS[0] == 0)) || fail "lintian reports tags"

# run ARGUMENT...: the packaged program's status, standard output and error, in three files;
# the standard output goes to $out instead where it is set.
run() {
    QT_QPA_PLATFORM=offscreen "$program" "$@" > "${out:-$work/stdout}" 2> "$work/stderr"
    echo $? > "$work/status"
}
lines() { wc -l < "$1"; }
run --version
[[ $(cat "$work/status") == 0 && $(lines "$work/stdout") == 1 && ! -s "$work/stderr" ]] ||
    fail "--version: status $(cat "$work/status"), $(cat "$work/stdout" "$work/stderr")"
grep -q "^Talvinor $upstream, " "$work/stdout" || fail "--version says $(cat "$work/stdout")"
run --help
[[ $(cat "$work/status") == 0 && ! -s "$work/stderr" ]] ||
    fail "--help: status $(cat "$work/status"), $(cat "$work/stdout" "$work/stderr")"
grep -q '^Utilisation' "$work/stdout" && grep -q -- '--check CAHIER' "$work/stdout" ||
    fail "--help says $(cat "$work/stdout")"
run --bavard
[[ $(cat "$work/status") == 2 && ! -s "$work/stdout" && $(lines "$work/stderr") == 1 ]] ||
    fail "--bavard: status $(cat "$work/status"), $(cat "$work/stdout" "$work/stderr")"
grep -q -- '--bavard' "$work/stderr" || fail "the diagnostic does not name --bavard"
# A full disk: the answer cannot be written, and the program says so.
for option in --version --help --builtin; do
    out=/dev/full run "$option"
    [[ $(cat "$work/status") == 1 && $(lines "$work/stderr") == 1 ]] ||
        fail "$option > /dev/full: status $(cat "$work/status"), $(cat "$work/stderr")"
    grep -q "n'a pas pu être écrite sur la sortie standard" "$work/stderr" ||
        fail "$option > /dev/full says $(cat "$work/stderr")"
done
# A notebook that cannot be opened, and no display to show it in: its problems on standard error.
printf 'pas un cahier\n' > "$work/mauvais.talvinor"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$work/mauvais.talvinor" \
    > "$work/stdout" 2> "$work/stderr"
status=$?
[[ $status == 1 && ! -s "$work/stdout" && $(lines "$work/stderr") == 3 ]] ||
    fail "a bad notebook: status $status, $(cat "$work/stdout" "$work/stderr")"
grep -q "^$work/mauvais.talvinor:1:1: " "$work/stderr" ||
    fail "a bad notebook says $(cat "$work/stderr")"
echo "PASS: package $(basename "$deb"), the same when built twice, depends on $depends"
