// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/statement_reader.h"

#include "geometry/definition_reader.h"
#include "geometry/directives.h"
#include "geometry/line_cursor.h"
#include "geometry/macro.h"
#include "geometry/text_util.h"

#include <algorithm>

namespace talvinor::geometry {

namespace {

// "Droite (PQ)", "Segment [PQ]", "Demi-droite [PQ)".
Reading unnamedStatement(LineContext& l, std::string_view text) {
    Definition d;
    // NoForm goes back to directiveOrStatement, which then tries the line as a named statement,
    // whereas Failed ends the attempt there.
    Reading r = readUnnamed(l.c, l.model, d);
    if (r != Reading::Read)
        return r;
    // The end of line is checked before define, so a valid form followed by stray text never
    // reaches the model. The definition is moved into define, so d must not be read afterwards.
    if (!atLineEnd(l.c) || !define(l.model, std::move(d), std::string(text), l.state.byPupil, l.c))
        return Reading::Failed;
    l.model.evaluateAll();
    return Reading::Read;
}

// Named statements: "N = e", "N: macro words", "N form".
bool namedStatement(LineContext& l, std::string_view text) {
    LineCursor& c = l.c;
    FigureModel& m = l.model;
    std::size_t nameStart = c.pos;
    std::string_view name = c.word();
    if (name.empty() || !isLetter(name.front()))
        return c.fail("nom ou mot-clé attendu");
    // The column aims at the quote mark itself, not at the name: a name starting at byte 3 with
    // the quote at index 2 reports byte 5.
    if (std::size_t quote = name.find('"'); quote != std::string_view::npos)
        return c.failAt(nameStart + quote, std::string(kQuoteInName));
    if (name.size() > 64)
        return c.failAt(nameStart, "nom trop long");
    // A macro application has no single Definition to fill, so this branch hands the name to
    // applyMacro and returns before the common path below.
    if (c.eat(": ")) {
        if (!applyMacro(m, c, name, l.state.byPupil))
            return false;
        m.evaluateAll();
        return true;
    }
    Definition d;
    d.name = std::string(name);
    bool ok = false;
    // " = " has to be tried before the lone space, because eating " " first would leave "= ..." to
    // be read as a definition form.
    if (c.eat(" = "))
        ok = readNumberDefinition(c, m, d);
    else if (c.eat(" "))
        ok = readDefinition(c, m, nullptr, false, d);
    else
        return c.fail("« = » ou une forme de définition attendue");
    if (!ok || !atLineEnd(c) || !define(m, std::move(d), std::string(text), l.state.byPupil, c))
        return false;
    m.evaluateAll();
    return true;
}

std::optional<Diagnostic> directiveOrStatement(FigureModel& m, std::string_view line,
                                               int lineNumber, ReadState& st) {
    std::size_t lead = line.size() - trimLeft(line).size();
    LineCursor c(trimRight(line), lineNumber, lead);
    LineContext l{m, c, st, line, lead};
    // Taken before any reader moves the cursor, so the text stored with the definition is the
    // whole statement, not what is left of it.
    std::string_view text = c.rest();
    // The readers run in a fixed order: directive, unnamed form, named form. Each later one gets
    // the line only when the one before answers NoForm, and Failed stops the chain.
    Reading r = readDirective(l);
    if (r == Reading::NoForm)
        r = unnamedStatement(l, text);
    if (r == Reading::NoForm)
        r = namedStatement(l, text) ? Reading::Read : Reading::Failed;
    if (r == Reading::Read)
        return std::nullopt;
    // A null error would look like success to the caller, so a failure that left no diagnostic
    // gets a general one.
    if (!c.error)
        c.fail("ligne illisible");
    return c.error;
}

} // namespace

std::optional<Diagnostic> badEncoding(std::string_view text, int lineNumber, std::size_t at) {
    // No token: the offending bytes would make the diagnostic itself badly encoded.
    LineCursor c(text, lineNumber);
    c.failAtWithoutToken(at, "caractère mal codé : le texte doit être en UTF-8");
    return c.error;
}

// The closing quote is taken off before the length and character tests, so with endQuote a name
// may be 64 characters plus the quote. A" passes then, while A"" and a lone quote fail.
bool isNameSyntax(std::string_view s, bool endQuote) {
    if (endQuote && s.size() > 1 && s.back() == '"')
        s.remove_suffix(1);
    if (s.empty() || s.size() > 64 || !isLetter(s.front()))
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return isNameChar(c) && c != '"'; });
}

bool isNameOrNotationSyntax(std::string_view s) {
    if (isNameSyntax(s) || s == "vec(i)" || s == "vec(j)")
        return true;
    // The shortest notation holds two one-letter names, as in "(PQ)". The inside is checked as one
    // name, and splitting it into points is left to the code that knows the model.
    if (s.size() < 4)
        return false;
    bool brackets = (s.front() == '(' && s.back() == ')') ||
                    (s.front() == '[' && (s.back() == ']' || s.back() == ')'));
    return brackets && isNameSyntax(s.substr(1, s.size() - 2));
}

std::optional<Diagnostic> applyLine(FigureModel& model, std::string_view line, int lineNumber,
                                    ReadState& state) {
    if (line.size() > kMaxLineLength) {
        LineCursor c(line.substr(0, 80), lineNumber);
        c.fail("ligne trop longue (plus de " + std::to_string(kMaxLineLength) + " octets)");
        return c.error;
    }
    if (auto bad = firstInvalidUtf8(line))
        return badEncoding(line, lineNumber, *bad);
    // This comes before the comment and blank tests, so an open macro block receives its blank
    // lines too.
    if (state.inMacro)
        return macroLine(model, line, lineNumber, state);
    std::string_view t = trim(line);
    if (state.inComment) {
        if (t == "Fin de la figure") {
            state.inComment = false;
            state.ended = true;
        } else if (!t.empty()) {
            // The line is kept untrimmed so that its indentation survives, and blank lines are
            // dropped. Only the exact closing phrase, trimmed, ends the comment.
            model.dir.commentLines.emplace_back(line);
        }
        return std::nullopt;
    }
    if (t.empty())
        return std::nullopt;
    return directiveOrStatement(model, line, lineNumber, state);
}

std::optional<Diagnostic> finishReading(const ReadState& state, int lastLine) {
    // An open macro block is the only state reported; a text that ends inside its comment gives no
    // diagnostic.
    if (!state.inMacro)
        return std::nullopt;
    Diagnostic d;
    d.line = lastLine;
    d.column = 1;
    d.message = "macro « " + state.macro.title + " » non terminée";
    return d;
}

} // namespace talvinor::geometry
