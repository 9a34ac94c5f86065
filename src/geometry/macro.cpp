// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/macro.h"

#include "geometry/text_util.h"

namespace talvinor::geometry {

namespace {

// The macro block: givens, constructions, then the interface and its prompts.
std::optional<Diagnostic> macroBodyLine(FigureModel& m, std::string_view line, int lineNumber,
                                        ReadState& st) {
    std::string_view t = trim(line);
    if (t.starts_with("Fin de [") && t.ends_with("]") &&
        t.substr(8, t.size() - 9) == st.macro.title) {
        st.inMacro = false;
        st.macro.rawLines.emplace_back(line);
        MacroDef read = std::move(st.macro);
        st.macro = MacroDef{};
        // A refused block ends here all the same, and is left out. The figure keeps one macro:
        // its text writes that block only, and what was made with it must read back alike.
        const char* refusal = nullptr;
        if (read.interface.empty())
            refusal = "macro sans description d'interface";
        else if (m.dir.macro && m.dir.macro->rawLines != read.rawLines)
            refusal = "la figure a déjà une macro, qui ne se remplace pas";
        if (refusal) {
            LineCursor c(line, lineNumber);
            c.fail(refusal);
            return c.error;
        }
        m.dir.macro = std::move(read);
        return std::nullopt;
    }
    if (t.empty())
        return std::nullopt;
    if (st.afterInterface) {
        if (st.macro.interface.empty()) {
            std::size_t colon = t.find(':');
            if (colon == std::string_view::npos || !isNameSyntax(t.substr(0, colon))) {
                LineCursor c(line, lineNumber);
                c.fail("énoncé d'application de la macro attendu");
                return c.error;
            }
            st.macro.interface = std::string(t);
            st.macro.resultName = std::string(t.substr(0, colon));
        }
        return std::nullopt; // prompts and help lines
    }
    if (t == "Description de l'interface") {
        st.afterInterface = true;
        return std::nullopt;
    }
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
    if (given) {
        st.macro.givens.push_back({std::string(name), rest == "réel donné"});
        return std::nullopt;
    }
    st.macro.constructions.emplace_back(t);
    return std::nullopt;
}

} // namespace

// A line of the macro block; kept verbatim only when it reads.
std::optional<Diagnostic> macroLine(FigureModel& m, std::string_view line, int lineNumber,
                                    ReadState& st) {
    std::string_view t = trim(line);
    bool closing = t.starts_with("Fin de [") && t.ends_with("]") &&
                   t.substr(8, t.size() - 9) == st.macro.title;
    auto d = macroBodyLine(m, line, lineNumber, st);
    if (!d && !closing)
        st.macro.rawLines.emplace_back(line);
    return d;
}

} // namespace talvinor::geometry
