#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with dpkg-buildpackage, as Debian builds its own, from a copy of the
# sources (what git tracks, and the new files it does not ignore) in OUT_DIR/talvinor-VERSION:
# the checkout stays clean and the package lands in OUT_DIR, with its .buildinfo and .changes.
# Prints the package's path last.
#
# Usage: build-package.sh OUT_DIR [JOBS]
set -euo pipefail
out=$(realpath -m "$1")
jobs=${2:-$(nproc)}
source_dir=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
copy=$out/talvinor-${version%-*}
rm -rf "$copy"
mkdir -p "$copy"
# A tracked file deleted in the checkout is left out with it.
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
        [[ -e "$source_dir/$file" ]] && printf '%s\0' "$file"
    done | tar -C "$source_dir" --null -T - -cf - | tar -C "$copy" -xf -

(cd "$copy" && dpkg-buildpackage -us -uc -b -J"$jobs")
echo "$out/talvinor_${version}_$(dpkg --print-architecture).deb"
