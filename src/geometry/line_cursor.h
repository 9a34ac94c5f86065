// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/diagnostic.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvinor::geometry {

// The reader's whole state on one line: the text, where it stands, and the first error met.
class LineCursor {
public:
    LineCursor(std::string_view text, int lineNumber, std::size_t offset = 0)
        : line(text), pos(offset), lineNumber_(lineNumber) {}

    std::string_view line;
    std::size_t pos = 0;
    std::optional<Diagnostic> error;

    bool atEnd() const { return pos >= line.size(); }
    char peek(std::size_t ahead = 0) const {
        return pos + ahead < line.size() ? line[pos + ahead] : '\0';
    }
    std::string_view rest() const { return line.substr(pos < line.size() ? pos : line.size()); }
    bool startsWith(std::string_view literal) const { return rest().starts_with(literal); }
    // Consumes the literal when it stands here.
    bool eat(std::string_view literal);
    // Consumes the literal or fails with "« literal » attendu".
    bool expect(std::string_view literal);
    void skipBlanks();
    // The run of name characters here (possibly empty), consumed.
    std::string_view word();
    // Records an error at the current place (the first one wins); always returns false.
    bool fail(std::string message) { return failAt(pos, std::move(message)); }
    bool failAt(std::size_t at, std::string message);
    // The same without an offending token, for a message that says all.
    bool failAtWithoutToken(std::size_t at, std::string message);
    int lineNumber() const { return lineNumber_; }

private:
    int lineNumber_;
};

} // namespace talvinor::geometry
