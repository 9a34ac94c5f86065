// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/macro.h"

#include "geometry/definition_reader.h"
#include "geometry/expression_reader.h"
#include "geometry/text_util.h"

#include <algorithm>

namespace talvinor::geometry {

namespace {

bool isPointObj(const Object& o) {
    return o.kind == ObjectKind::Point;
}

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

// Applies the macro through "N: interface words": the words must match the interface statement,
// its given names standing for the figure's points and for an expression.
bool applyMacro(FigureModel& m, LineCursor& c, std::string_view name, bool byPupil) {
    if (!m.dir.macro)
        return c.fail("aucune macro n'est définie");
    const MacroDef& mac = *m.dir.macro;
    std::string_view pattern = mac.interface;
    pattern = pattern.substr(pattern.find(':') + 1);
    if (pattern.starts_with(' '))
        pattern.remove_prefix(1);
    Scope givens;
    for (std::size_t i = 0; i < mac.givens.size(); ++i)
        givens[mac.givens[i].name] = static_cast<int>(i);
    Scope scope;
    std::vector<std::pair<std::string, Expr>> reals;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (isLetter(pattern[i])) {
            std::size_t j = i;
            while (j < pattern.size() && isNameChar(pattern[j]))
                ++j;
            std::string_view run = pattern.substr(i, j - i);
            // The run stands for given objects when it splits into their names.
            std::vector<std::string_view> parts;
            std::size_t at = 0;
            while (at < run.size()) {
                std::size_t best = 0;
                for (const auto& g : mac.givens)
                    if (run.substr(at).starts_with(g.name) && g.name.size() > best)
                        best = g.name.size();
                if (best == 0)
                    break;
                parts.push_back(run.substr(at, best));
                at += best;
            }
            if (at == run.size() && !parts.empty()) {
                const auto& first =
                    mac.givens[static_cast<std::size_t>(givens[std::string(parts[0])])];
                if (parts.size() == 1 && first.isReal) {
                    Expr e;
                    std::size_t start = c.pos;
                    if (!readExpression(c, m, nullptr, e))
                        return false;
                    if (e.type() != ExprType::Scalar)
                        return c.failAt(start, "nombre attendu, pas un vecteur");
                    reals.emplace_back(first.name, std::move(e));
                } else {
                    std::size_t start = c.pos;
                    std::string_view w = c.word();
                    std::vector<int> found;
                    if (!splitNames(w, static_cast<int>(parts.size()), m, nullptr, isPointObj,
                                    found))
                        return c.failAt(start, "il faut " + std::to_string(parts.size()) +
                                                   " noms de points");
                    for (std::size_t p = 0; p < parts.size(); ++p)
                        scope[std::string(parts[p])] = found[p];
                }
                i = j;
                continue;
            }
            if (!c.eat(run))
                return c.fail("« " + std::string(run) + " » attendu");
            i = j;
            continue;
        }
        if (c.peek() != pattern[i])
            return c.fail("« " + std::string(1, pattern[i]) + " » attendu");
        ++c.pos;
        ++i;
    }
    if (!atLineEnd(c))
        return false;
    for (const auto& g : mac.givens) {
        bool bound = scope.count(g.name) > 0 ||
                     std::any_of(reals.begin(), reals.end(),
                                 [&](const auto& r) { return r.first == g.name; });
        if (!bound)
            return c.fail("la macro ne reçoit pas " + g.name);
    }
    int owner = m.find(name);
    if (owner >= 0 && m.objects[static_cast<std::size_t>(owner)].predefined)
        return c.failAt(0, "nom réservé");
    // The objects this application replaces are saved, and those it appends dropped, so a
    // failure leaves the figure as it was.
    std::string prefix = "#" + std::string(name) + "#";
    const std::size_t count = m.objects.size();
    const std::optional<Memorised> savedMemorised = m.dir.cm0;
    std::vector<std::pair<int, Object>> saved;
    auto save = [&](const std::string& n) {
        int slot = m.find(n);
        if (slot >= 0)
            saved.emplace_back(slot, m.objects[static_cast<std::size_t>(slot)]);
    };
    save(std::string(name));
    for (const auto& real : reals)
        save(prefix + real.first);
    for (const std::string& line : mac.constructions)
        save(prefix + line.substr(0, line.find(' ')));
    auto rollback = [&]() {
        for (auto& [slot, o] : saved)
            m.objects[static_cast<std::size_t>(slot)] = std::move(o);
        for (std::size_t k = count; k < m.objects.size(); ++k)
            m.byName.erase(m.objects[k].name);
        m.objects.resize(count);
        m.dir.cm0 = savedMemorised;
        m.structureChanged();
        return false;
    };
    std::vector<int> privates;
    for (auto& [given, expr] : reals) {
        Definition d;
        d.name = prefix + given;
        d.kind = ObjectKind::Number;
        d.cons.form = Form::Number;
        d.cons.exprs.push_back(std::move(expr));
        auto index = define(m, std::move(d), {}, byPupil, c);
        if (!index)
            return rollback();
        scope[given] = *index;
        privates.push_back(*index);
    }
    std::optional<int> result;
    for (const std::string& line : mac.constructions) {
        LineCursor inner(line, c.lineNumber());
        std::string_view local = inner.word();
        if (!inner.expect(" ")) {
            c.fail("macro illisible : " + inner.error->message);
            return rollback();
        }
        Definition d;
        if (!readDefinition(inner, m, &scope, true, d) || !atLineEnd(inner)) {
            c.fail("macro illisible : " + inner.error->message + " près de « " +
                   inner.error->token + " »");
            return rollback();
        }
        bool isResult = local == mac.resultName;
        d.name = isResult ? std::string(name) : prefix + std::string(local);
        auto index = define(m, std::move(d), isResult ? std::string(trim(c.line)) : "", byPupil, c);
        if (!index)
            return rollback();
        scope[std::string(local)] = *index;
        if (isResult)
            result = index;
        else
            privates.push_back(*index);
    }
    if (!result) {
        c.fail("la macro ne construit pas " + mac.resultName);
        return rollback();
    }
    for (int p : privates)
        m.objects[static_cast<std::size_t>(p)].macroOwner = *result;
    return true;
}

} // namespace talvinor::geometry
