// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/line_cursor.h"

#include "geometry/text_util.h"

#include <algorithm>

namespace talvinor::geometry {

// Moves along one line of text and keeps the first error met. eat, expect, skipBlanks and word
// advance pos only over what they match, so after a failed match the cursor still marks the place
// to report. The failing methods return false, which lets a reader return their result directly,
// and Diagnostic::text turns the stored error into the French message.
bool LineCursor::eat(std::string_view literal) {
    if (!startsWith(literal))
        return false;
    pos += literal.size();
    return true;
}

bool LineCursor::expect(std::string_view literal) {
    if (eat(literal))
        return true;
    return fail("« " + std::string(literal) + " » attendu");
}

// Only spaces are skipped, not tabs; peek gives '\0' at the end, which stops the loop.
void LineCursor::skipBlanks() {
    while (peek() == ' ')
        ++pos;
}

std::string_view LineCursor::word() {
    std::size_t start = pos;
    while (pos < line.size() && isNameChar(line[pos]))
        ++pos;
    return line.substr(start, pos - start);
}

bool LineCursor::failAtWithoutToken(std::size_t at, std::string message) {
    if (error)
        return false;
    Diagnostic d;
    d.line = lineNumber_;
    d.column = columnOf(line, std::min(at, line.size()));
    d.message = std::move(message);
    error = std::move(d);
    return false;
}

bool LineCursor::failAt(std::size_t at, std::string message) {
    // A later failure, raised while callers unwind, must not hide the first cause.
    if (error)
        return false;
    if (at > line.size())
        at = line.size();
    Diagnostic d;
    d.line = lineNumber_;
    d.column = columnOf(line, at);
    d.message = std::move(message);
    // The offending token: a run of name characters, or else one character, or nothing at the
    // end of the line.
    std::size_t end = at;
    while (end < line.size() && isNameChar(line[end]) && end - at < 40)
        ++end;
    if (end == at && at < line.size()) {
        ++end;
        // Bytes of the form 10xxxxxx continue a UTF-8 character; taking them along keeps the token
        // from ending inside it.
        while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            ++end;
    }
    d.token = std::string(line.substr(at, end - at));
    if (d.token.empty())
        d.message += " en fin de ligne";
    error = std::move(d);
    return false;
}

// Reads like "ligne 3, colonne 5 : cadre inconnu près de « X »"; without a token it stops after
// the message.
std::string Diagnostic::text() const {
    std::string s =
        "ligne " + std::to_string(line) + ", colonne " + std::to_string(column) + " : " + message;
    if (!token.empty())
        s += " près de « " + token + " »";
    return s;
}

} // namespace talvinor::geometry
