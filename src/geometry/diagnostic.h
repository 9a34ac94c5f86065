// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace talvinor::geometry {

// Why a line or a statement could not be read: where (1-based line and column, in characters of
// the line) and what, in French, with the offending token when there is one.
struct Diagnostic {
    int line = 0;
    int column = 0;
    std::string message;
    std::string token;

    // "ligne 12, colonne 5 : message près de « token »" (without the last part when there is
    // no token).
    std::string text() const;
};

} // namespace talvinor::geometry
