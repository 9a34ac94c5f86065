// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace talvinor {

// What the command line asks: an answer given at once (its exit status), or the window on the
// built-in activities or on a notebook file.
struct CommandLine {
    std::optional<int> status;
    std::optional<std::string> notebook;
};

// talvinor [CAHIER], talvinor --check CAHIER, talvinor --builtin, --version, --help. Answers
// what needs no window on `out`, or a diagnostic on `err`: status 0 when all went well, 1 when
// the notebook checked has problems or the answer could not be written, 2 for arguments that
// are not understood.
CommandLine answerCommandLine(std::span<char* const> arguments, std::ostream& out,
                              std::ostream& err);

} // namespace talvinor
