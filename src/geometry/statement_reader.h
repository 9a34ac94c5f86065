// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/model.h"

#include <optional>
#include <string_view>

namespace talvinor::geometry {

constexpr std::size_t kMaxLineLength = 4096;
constexpr std::size_t kMaxObjects = 5000;

// What a reader carries from one line to the next: an open macro block or comment.
struct ReadState {
    bool inMacro = false;
    MacroDef macro;
    bool afterInterface = false;
    bool inComment = false;
    bool ended = false;
    bool byPupil = false;
};

// Reads one line and applies it to the model. On a diagnostic the model is unchanged.
std::optional<Diagnostic> applyLine(FigureModel& model, std::string_view line, int lineNumber,
                                    ReadState& state);

// Why a name with a double quote mark is refused.
inline constexpr std::string_view kQuoteInName =
    "un nom ne porte de guillemet droit « \" » qu'à sa fin, dans une macro";

// The diagnostic for a text that is not UTF-8, at byte `at` of it.
std::optional<Diagnostic> badEncoding(std::string_view text, int lineNumber, std::size_t at);

// A diagnostic for a reader state left open at the end of a text (a macro block not closed).
std::optional<Diagnostic> finishReading(const ReadState& state, int lastLine);

// Whether `s` is made of name characters only (letters, digits, primes), with a letter first;
// with `endQuote`, as the names built inside a macro may be, it may end with a double quote.
bool isNameSyntax(std::string_view s, bool endQuote = false);
// A name, or a notation "(PQ)", "[PQ]", "[PQ)".
bool isNameOrNotationSyntax(std::string_view s);

// The attribute words of an "Objet dessinable" line; false with the offending word otherwise.
bool parseStyle(std::string_view words, Style& style, std::string& badWord);

} // namespace talvinor::geometry
