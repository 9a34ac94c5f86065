# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the sessions that read the program through the accessibility bus, before they
# start anything: each check exits with status 77 (skipped) when what it needs is missing.

# require_tools TOOL...: every tool is on the PATH.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" > /dev/null; then
            echo "SKIP: $tool is not installed (build-aux/setup-debian.sh installs it)"
            exit 77
        fi
    done
}

# require_atspi PYTHON: the accessibility bus and its Python binding.
require_atspi() {
    if ! [[ -x /usr/libexec/at-spi-bus-launcher ]] || ! "$1" -c 'import pyatspi' 2> /dev/null; then
        echo "SKIP: at-spi2-core or python3-pyatspi is not installed (build-aux/setup-debian.sh installs them)"
        exit 77
    fi
}
