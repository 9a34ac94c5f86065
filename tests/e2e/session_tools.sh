# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the sessions that read the program through the accessibility bus, before they
# start anything: each check exits with status 77 (skipped) when what it needs is missing.

# shellcheck source=tests/support/require_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/require_tools.sh"

# require_atspi PYTHON: the accessibility bus and its Python binding.
require_atspi() {
    if ! [[ -x /usr/libexec/at-spi-bus-launcher ]] || ! "$1" -c 'import pyatspi' 2> /dev/null; then
        echo "SKIP: at-spi2-core or python3-pyatspi is not installed (build-aux/setup-debian.sh installs them)"
        exit 77
    fi
}
