# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tests that run outside tools: a test whose tool is missing is skipped.

# require_tools TOOL...: every tool is on the PATH, or the test exits with status 77 (skipped).
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" > /dev/null; then
            echo "SKIP: $tool is not installed (build-aux/setup-debian.sh test installs it)"
            exit 77
        fi
    done
}
