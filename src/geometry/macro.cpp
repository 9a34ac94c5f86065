// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/macro.h"

#include "geometry/text_util.h"

namespace talvinor::geometry {

namespace {

bool closes(std::string_view t, const ReadState& st) {
    return t.starts_with("Fin de [") && t.ends_with("]") &&
           t.substr(8, t.size() - 9) == st.macro.title;
}

std::optional<Diagnostic> refuse(std::string_view line, int lineNumber, std::string message) {
    LineCursor c(line, lineNumber);
    c.fail(std::move(message));
    return c.error;
}

// "Fin de [X]": a refused block ends here all the same, and is left out. The figure keeps one
// macro: its text writes that block only, and what was made with it must read back alike.
std::optional<Diagnostic> closeBlock(FigureModel& m, std::string_view line, int lineNumber,
                                     ReadState& st) {
    st.inMacro = false;
    st.macro.rawLines.emplace_back(line);
    MacroDef read = std::move(st.macro);
    st.macro = MacroDef{};
    if (read.interface.empty())
        return refuse(line, lineNumber, "macro sans description d'interface");
    if (m.dir.macro && m.dir.macro->rawLines != read.rawLines)
        return refuse(line, lineNumber, "la figure a déjà une macro, qui ne se remplace pas");
    m.dir.macro = std::move(read);
    return std::nullopt;
}

// After "Description de l'interface": the interface statement, then prompts and help lines.
std::optional<Diagnostic> interfaceLine(std::string_view line, int lineNumber, ReadState& st) {
    if (!st.macro.interface.empty())
        return std::nullopt;
    std::string_view t = trim(line);
    std::size_t colon = t.find(':');
    if (colon == std::string_view::npos || !isNameSyntax(t.substr(0, colon)))
        return refuse(line, lineNumber, "énoncé d'application de la macro attendu");
    st.macro.interface = std::string(t);
    st.macro.resultName = std::string(t.substr(0, colon));
    return std::nullopt;
}

// A given ("S point donné", "ry réel donné") or a construction of the macro.
std::optional<Diagnostic> bodyLine(std::string_view line, int lineNumber, ReadState& st) {
    std::string_view t = trim(line);
    std::size_t blank = t.find(' ');
    std::string_view name = t.substr(0, blank);
    std::string_view rest = blank == std::string_view::npos ? "" : t.substr(blank + 1);
    bool given = rest == "point donné" || rest == "réel donné";
    // Only the names built by the macro may end with a double quote (the ends A" and B" of an
    // angle mark); the given names stand in its interface statement, which has none.
    if (!isNameSyntax(name, !given) || rest.empty()) {
        LineCursor c(line, lineNumber);
        c.pos = line.size() - trimLeft(line).size();
        c.fail(name.find('"') != std::string_view::npos ? std::string(kQuoteInName)
                                                        : "ligne de macro illisible");
        return c.error;
    }
    if (given)
        st.macro.givens.push_back({std::string(name), rest == "réel donné"});
    else
        st.macro.constructions.emplace_back(t);
    return std::nullopt;
}

// The macro block: givens, constructions, then the interface and its prompts.
std::optional<Diagnostic> macroBodyLine(FigureModel& m, std::string_view line, int lineNumber,
                                        ReadState& st) {
    std::string_view t = trim(line);
    if (closes(t, st))
        return closeBlock(m, line, lineNumber, st);
    if (t.empty())
        return std::nullopt;
    if (st.afterInterface)
        return interfaceLine(line, lineNumber, st);
    if (t == "Description de l'interface") {
        st.afterInterface = true;
        return std::nullopt;
    }
    return bodyLine(line, lineNumber, st);
}

} // namespace

// A line of the macro block; kept verbatim only when it reads.
std::optional<Diagnostic> macroLine(FigureModel& m, std::string_view line, int lineNumber,
                                    ReadState& st) {
    bool closing = closes(trim(line), st);
    auto d = macroBodyLine(m, line, lineNumber, st);
    if (!d && !closing)
        st.macro.rawLines.emplace_back(line);
    return d;
}

} // namespace talvinor::geometry
