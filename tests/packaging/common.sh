# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the install and package tests: a work directory removed on exit, the list of the
# files the program installs, and the two ways a check ends early.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
installed_files="$(dirname "${BASH_SOURCE[0]}")/installed_files.txt"

fail() {
    echo "FAIL: $*"
    exit 1
}

# shellcheck source=tests/support/require_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/require_tools.sh"

# same_files FOUND_LIST PREFIX [LEFT_OUT]: the sorted list of files found is exactly
# installed_files.txt, each path under PREFIX, but the paths that match the regular expression
# LEFT_OUT.
same_files() {
    local expected
    expected=$(grep -v -e "${3:-^$}" "$installed_files" | sed "s|^|$2|")
    diff -u <(echo "$expected") "$1" || fail "the files differ from $(basename "$installed_files")"
}
