#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that are missing, and only those; nothing is fetched any
# other way.
#   setup-debian.sh run      what building and running the program need (make run)
#   setup-debian.sh package  that, and the tools that build the Debian package (make package)
#   setup-debian.sh test     all that, and the tools of the tests, benchmarks, sanitizer and
#                            fuzz builds, the end-to-end test and the package's checks (make test
#                            and the others)
set -euo pipefail

run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    libxcb1-dev libfontconfig-dev libcups2-dev
    groff-base
    qt6-translations-l10n fonts-comic-neue fonts-dejavu-core
)
package_packages=(
    debhelper dpkg-dev git
)
test_packages=(
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    xvfb xdotool openbox x11-apps x11-utils imagemagick librsvg2-bin fonts-urw-base35
    libxcb-damage0-dev
    lintian devscripts desktop-file-utils appstream man-db libxml2-utils
    poppler-utils cups printer-driver-cups-pdf
    at-spi2-core python3-pyatspi dbus
    orca speech-dispatcher espeak-ng
)

case "${1:-}" in
    run) packages=("${run_packages[@]}") ;;
    package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
    *)
        echo "usage : setup-debian.sh run|package|test" >&2
        exit 2
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
((${#missing[@]})) || exit 0

echo "Installation des paquets manquants : ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt may hold the lock for a while: wait for it rather than fail.
apt_options=(-o DPkg::Lock::Timeout=600)
"${sudo_cmd[@]}" apt-get "${apt_options[@]}" update -qq
"${sudo_cmd[@]}" apt-get "${apt_options[@]}" install -y -qq "${missing[@]}"
