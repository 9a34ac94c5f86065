// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/statement_reader.h"

#include "geometry/bounds.h"
#include "geometry/definition_reader.h"
#include "geometry/expression_reader.h"
#include "geometry/free_point.h"
#include "geometry/line_cursor.h"
#include "geometry/macro.h"
#include "geometry/memorised.h"
#include "geometry/text_util.h"

#include <algorithm>
#include <cmath>

namespace talvinor::geometry {

namespace {

std::vector<std::string> splitList(std::string_view s) {
    std::vector<std::string> out;
    s = trim(s);
    if (s.empty())
        return out;
    while (true) {
        std::size_t comma = s.find(',');
        out.emplace_back(trim(s.substr(0, comma)));
        if (comma == std::string_view::npos)
            return out;
        s = s.substr(comma + 1);
    }
}

// L: names or notations separated by a comma and a blank.
bool readNameList(LineCursor& c, std::vector<std::string>& out) {
    out = splitList(c.rest());
    if (out.empty())
        return c.fail("liste de noms attendue");
    for (const std::string& n : out) {
        if (!isNameOrNotationSyntax(n)) {
            c.pos += c.rest().find(n);
            return c.fail(n.find('"') != std::string::npos ? std::string(kQuoteInName)
                                                           : "nom mal écrit dans la liste");
        }
    }
    c.pos = c.line.size();
    return true;
}

void addToList(ListDirective& d, const std::vector<std::string>& names) {
    std::vector<std::string> fresh;
    for (const std::string& n : names) {
        if (std::find(d.all.begin(), d.all.end(), n) == d.all.end() &&
            std::find(fresh.begin(), fresh.end(), n) == fresh.end())
            fresh.push_back(n);
    }
    if (fresh.empty())
        return;
    d.all.insert(d.all.end(), fresh.begin(), fresh.end());
    d.lines.push_back(std::move(fresh));
}

// An entry keyed by name keeps the place of its first statement; a later one replaces its value.
template <class T>
void setEntry(std::vector<std::pair<std::string, T>>& entries, std::string_view key, T value) {
    auto it =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
    if (it == entries.end())
        entries.emplace_back(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

// A number of the figure's state, within its bounds; a negligible magnitude reads as 0.
bool readNumberAt(LineCursor& c, double& out) {
    std::size_t start = c.pos;
    if (c.peek() == '-')
        ++c.pos;
    while (isDigit(c.peek()) || c.peek() == '.')
        ++c.pos;
    auto v = parseNumber(c.line.substr(start, c.pos - start));
    if (!v)
        return c.failAt(start, "nombre attendu");
    if (std::abs(*v) > kNumberLimit)
        return c.failAt(start, "nombre hors des bornes de -" + formatNumber(kNumberLimit) + " à " +
                                   formatNumber(kNumberLimit));
    out = bounded(*v);
    return true;
}

std::optional<Diagnostic> directiveOrStatement(FigureModel& m, std::string_view line,
                                               int lineNumber, ReadState& st) {
    std::size_t lead = line.size() - trimLeft(line).size();
    std::string_view body = trimRight(line);
    LineCursor c(body, lineNumber, lead);
    std::string_view t = c.rest();
    auto done = [&](bool ok) -> std::optional<Diagnostic> {
        if (!ok && !c.error)
            c.fail("ligne illisible");
        return ok ? std::nullopt : c.error;
    };

    // Every directive and unnamed form starts with one of these letters; most definition lines
    // do not, and skip the comparisons.
    if (std::string_view("ACDFLNOPSs").find(t.front()) != std::string_view::npos) {
        if (t == "Figure Géoplan" || t == "Angles en degrés par défaut" ||
            t == "Changement de cadrage interdit" || t == "Commentaire" ||
            t == "Fin de la figure" || t == "Description de l'interface") {
            if (t == "Angles en degrés par défaut")
                m.dir.degreesByDefault = true;
            else if (t == "Changement de cadrage interdit")
                m.dir.view.framingLocked = true;
            else if (t == "Commentaire")
                st.inComment = true;
            else if (t == "Fin de la figure")
                st.ended = true;
            else if (t == "Description de l'interface")
                return done(c.fail("hors d'une macro"));
            ++m.revision;
            return std::nullopt;
        }
        if (c.eat("Numéro de version: ")) {
            std::string_view v = trim(c.rest());
            if (v.empty() ||
                !std::all_of(v.begin(), v.end(), [](char ch) { return isDigit(ch); }) ||
                v.size() > 9)
                return done(c.fail("numéro de version attendu"));
            m.dir.version = std::string(v);
            return std::nullopt;
        }
        if (c.eat("Début de [")) {
            std::size_t close = c.rest().find(']');
            if (close == std::string_view::npos || close == 0 || close + 1 != c.rest().size())
                return done(c.fail("titre de macro attendu entre crochets"));
            st.inMacro = true;
            st.afterInterface = false;
            st.macro = MacroDef{};
            st.macro.title = std::string(c.rest().substr(0, close));
            st.macro.rawLines.emplace_back(line);
            return std::nullopt;
        }
        if (c.eat("Position de Roxy: Xmin: ")) {
            double xmin = 0, xmax = 0, ymax = 0;
            bool ok = readNumberAt(c, xmin) && c.expect(", Xmax: ") && readNumberAt(c, xmax) &&
                      c.expect(", Ymax: ") && readNumberAt(c, ymax) && atLineEnd(c);
            if (ok && !(xmin < xmax))
                ok = c.failAt(lead, "Xmin doit être inférieur à Xmax");
            if (!ok)
                return done(false);
            m.dir.view.xmin = xmin;
            m.dir.view.xmax = xmax;
            m.dir.view.ymax = ymax;
            m.dir.hasView = true;
            ++m.revision;
            return std::nullopt;
        }
        if (c.eat("Objet dessinable ")) {
            std::size_t sep = c.rest().find(", particularités:");
            if (sep == std::string_view::npos)
                return done(c.fail("« , particularités: » attendu"));
            std::string_view target = c.rest().substr(0, sep);
            int o = m.findNameOrNotation(target);
            if (o < 0 || m.objects[static_cast<std::size_t>(o)].macroOwner >= 0)
                return done(c.fail("objet inconnu"));
            c.pos += sep + std::string_view(", particularités:").size();
            c.skipBlanks();
            Style style;
            std::string bad;
            if (!parseStyle(c.rest(), style, bad)) {
                c.pos += c.rest().find(bad);
                return done(c.fail("attribut inconnu « " + bad + " »"));
            }
            Object& obj = m.objects[static_cast<std::size_t>(o)];
            obj.hasStyle = true;
            obj.style = style;
            obj.styleSource = std::string(trim(c.rest()));
            ++m.revision;
            return std::nullopt;
        }
        if (c.eat("Objet libre ")) {
            std::size_t start = c.pos;
            std::string_view n = c.word();
            int o = m.find(n);
            if (o < 0 || !isFree(m.objects[static_cast<std::size_t>(o)].cons.form))
                return done(c.failAt(start, "point libre inconnu"));
            Object& obj = m.objects[static_cast<std::size_t>(o)];
            int count = parameterCount(obj.cons.form);
            double values[2] = {0, 0};
            bool ok = c.expect(count == 2 ? ", paramètres: " : ", paramètre: ") &&
                      readNumberAt(c, values[0]) && (count == 1 || c.expect(", ")) &&
                      (count == 1 || readNumberAt(c, values[1])) && atLineEnd(c);
            if (!ok)
                return done(false);
            if (obj.cons.form == Form::FreeFrame || obj.cons.form == Form::FreeSegment ||
                obj.cons.form == Form::FreeArc) {
                for (int i = 0; i < count; ++i)
                    if (values[i] < 0 || values[i] > 1)
                        return done(c.failAt(lead, "paramètre hors de l'intervalle de 0 à 1"));
            }
            obj.params[0] = values[0];
            obj.params[1] = values[1];
            m.evaluateFrom(o);
            return std::nullopt;
        }
        if (c.eat("Cm0 (touche R) position mémorisée de ")) {
            std::vector<std::string> names;
            std::size_t listStart = c.pos;
            if (!readNameList(c, names))
                return done(false);
            for (const std::string& n : names) {
                std::size_t at = c.line.find(n, listStart);
                if (memorisedWidth(m, n) < 0)
                    return done(c.failAt(at, "ce n'est ni Roxy ni un point libre de la figure"));
                listStart = at + n.size();
            }
            Memorised mem;
            mem.names = std::move(names);
            m.dir.cm0 = std::move(mem);
            return std::nullopt;
        }
        if (c.eat("Paramètres pour Cm0:")) {
            if (!m.dir.cm0)
                return done(c.failAt(lead, "position mémorisée Cm0 non déclarée"));
            c.skipBlanks();
            std::size_t first = c.pos;
            std::vector<double> values;
            for (;;) {
                c.skipBlanks();
                if (c.atEnd())
                    break;
                double v = 0;
                if (!readNumberAt(c, v))
                    return done(false);
                if (values.size() > 4 * kMaxObjects)
                    return done(c.fail("trop de paramètres"));
                values.push_back(v);
            }
            std::size_t expected = memorisedCount(m, m.dir.cm0->names);
            if (values.size() != expected)
                return done(c.failAtWithoutToken(
                    first, "la position mémorisée Cm0 attend " + std::to_string(expected) +
                               " nombres (3 pour Roxy, puis les paramètres de chaque point "
                               "libre), la ligne en donne " +
                               std::to_string(values.size())));
            m.dir.cm0->values = std::move(values);
            m.dir.cm0->hasValues = true;
            return std::nullopt;
        }
        if (c.eat("Dessins limités au cadre ")) {
            std::size_t start = c.pos;
            std::string_view frame = c.word();
            int f = m.find(frame);
            if (f < 0 || m.objects[static_cast<std::size_t>(f)].kind != ObjectKind::Frame)
                return done(c.failAt(start, "cadre inconnu"));
            std::vector<std::string> names;
            if (!c.expect(": ") || !readNameList(c, names))
                return done(false);
            setEntry(m.dir.clips, frame, std::move(names));
            ++m.revision;
            return std::nullopt;
        }
        struct ListForm {
            std::string_view head;
            ListDirective Directives::*list;
        };
        static const ListForm lists[] = {
            {"Objets protégés à rappel limité: ", &Directives::limitedRecall},
            {"Objets protégés: ", &Directives::protectedObjects},
            {"Objets d'accès interdit: ", &Directives::accessForbidden},
            {"Objets libres bloqués: ", &Directives::blocked},
        };
        for (const ListForm& lf : lists) {
            if (!c.eat(lf.head))
                continue;
            std::vector<std::string> names;
            if (!readNameList(c, names))
                return done(false);
            addToList(m.dir.*lf.list, names);
            m.refreshAccess();
            ++m.revision;
            return std::nullopt;
        }
        if (c.eat("Le point ")) {
            std::size_t pStart = c.pos;
            std::string_view p = c.word();
            if (!c.expect(" doit coller au point "))
                return done(false);
            std::size_t qStart = c.pos;
            std::string_view q = c.word();
            if (!atLineEnd(c))
                return done(false);
            int pi = m.find(p);
            int qi = m.find(q);
            if (pi < 0 || !isFree(m.objects[static_cast<std::size_t>(pi)].cons.form))
                return done(c.failAt(pStart, "point libre inconnu"));
            if (qi < 0 || m.objects[static_cast<std::size_t>(qi)].kind != ObjectKind::Point)
                return done(c.failAt(qStart, "point inconnu"));
            if (m.dependsOn(qi, pi))
                return done(c.failAt(qStart, "ce point dépend de " + std::string(p)));
            Object& obj = m.objects[static_cast<std::size_t>(pi)];
            if (obj.glue >= 0)
                std::erase(obj.deps, obj.glue);
            obj.glue = qi;
            obj.deps.push_back(qi);
            auto& order = m.dir.glueOrder;
            if (std::find(order.begin(), order.end(), pi) == order.end())
                order.push_back(pi);
            m.structureChanged();
            m.evaluateAll();
            return std::nullopt;
        }
        if (c.eat("A la place de ")) {
            std::size_t sep = c.rest().find(", afficher:");
            if (sep == std::string_view::npos)
                return done(c.fail("« , afficher: » attendu"));
            std::string_view target = c.rest().substr(0, sep);
            if (!isNameOrNotationSyntax(target))
                return done(c.fail(target.find('"') != std::string_view::npos
                                       ? std::string(kQuoteInName)
                                       : "nom mal écrit"));
            // The text keeps every blank and no-break space to the end of the line.
            std::size_t textStart = c.pos + sep + std::string_view(", afficher:").size();
            std::string_view text = line.substr(std::min(textStart, line.size()));
            if (text.starts_with(" "))
                text.remove_prefix(1);
            setEntry(m.dir.labels, target, std::string(text));
            ++m.revision;
            return std::nullopt;
        }
        if (c.eat("Options interdites:")) {
            c.skipBlanks();
            std::vector<std::string> chains = splitList(c.rest());
            if (chains.empty())
                return done(c.fail("liste d'options attendue"));
            for (const std::string& chain : chains) {
                bool ok = !chain.empty() && chain.size() <= 40 && isDigit(chain.front()) &&
                          isDigit(chain.back()) && chain.find("--") == std::string::npos &&
                          std::all_of(chain.begin(), chain.end(),
                                      [](char ch) { return isDigit(ch) || ch == '-'; });
                if (!ok) {
                    c.pos += c.rest().find(chain);
                    return done(c.fail("option mal écrite"));
                }
            }
            std::vector<std::string> fresh;
            for (const std::string& chain : chains) {
                bool known = false;
                for (const auto& l : m.dir.optionLines)
                    known = known || std::find(l.begin(), l.end(), chain) != l.end();
                if (!known && std::find(fresh.begin(), fresh.end(), chain) == fresh.end())
                    fresh.push_back(chain);
            }
            if (!fresh.empty())
                m.dir.optionLines.push_back(std::move(fresh));
            m.refreshAccess();
            ++m.revision;
            return std::nullopt;
        }
    }
    // Unnamed lines, segments and rays.
    struct Unnamed {
        std::string_view head;
        ObjectKind kind;
    };
    static const Unnamed unnamed[] = {{"Droite ", ObjectKind::Line},
                                      {"Segment ", ObjectKind::Segment},
                                      {"segment ", ObjectKind::Segment},
                                      {"Demi-droite ", ObjectKind::Ray}};
    for (const Unnamed& u : unnamed) {
        if (!c.startsWith(u.head) || (c.peek(u.head.size()) != '(' && c.peek(u.head.size()) != '['))
            continue;
        c.eat(u.head);
        Definition d;
        if (!readUnnamed(c, m, u.kind, d) || !atLineEnd(c))
            return done(false);
        if (!define(m, std::move(d), std::string(t), st.byPupil, c))
            return done(false);
        m.evaluateAll();
        return std::nullopt;
    }

    // Named statements: "N = e", "N: macro words", "N form".
    std::size_t nameStart = c.pos;
    std::string_view name = c.word();
    if (name.empty() || !isLetter(name.front()))
        return done(c.fail("nom ou mot-clé attendu"));
    if (std::size_t quote = name.find('"'); quote != std::string_view::npos)
        return done(c.failAt(nameStart + quote, std::string(kQuoteInName)));
    if (name.size() > 64)
        return done(c.failAt(nameStart, "nom trop long"));
    if (c.eat(": ")) {
        if (!applyMacro(m, c, name, st.byPupil))
            return done(false);
        m.evaluateAll();
        return std::nullopt;
    }
    Definition d;
    d.name = std::string(name);
    bool ok = false;
    if (c.eat(" = "))
        ok = readNumberDefinition(c, m, d);
    else if (c.eat(" "))
        ok = readDefinition(c, m, nullptr, false, d);
    else
        return done(c.fail("« = » ou une forme de définition attendue"));
    if (!ok || !atLineEnd(c))
        return done(false);
    if (d.cons.form == Form::GivenPoint || d.cons.form == Form::GivenReal)
        return done(c.fail("objet donné hors d'une macro"));
    auto index = define(m, std::move(d), std::string(t), st.byPupil, c);
    if (!index)
        return done(false);
    m.evaluateAll();
    return std::nullopt;
}

} // namespace

std::optional<Diagnostic> badEncoding(std::string_view text, int lineNumber, std::size_t at) {
    // No token: the offending bytes would make the diagnostic itself badly encoded.
    LineCursor c(text, lineNumber);
    c.failAtWithoutToken(at, "caractère mal codé : le texte doit être en UTF-8");
    return c.error;
}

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
    if (state.inMacro)
        return macroLine(model, line, lineNumber, state);
    std::string_view t = trim(line);
    if (state.inComment) {
        if (t == "Fin de la figure") {
            state.inComment = false;
            state.ended = true;
        } else if (!t.empty()) {
            model.dir.commentLines.emplace_back(line);
        }
        return std::nullopt;
    }
    if (t.empty())
        return std::nullopt;
    return directiveOrStatement(model, line, lineNumber, state);
}

std::optional<Diagnostic> finishReading(const ReadState& state, int lastLine) {
    if (!state.inMacro)
        return std::nullopt;
    Diagnostic d;
    d.line = lastLine;
    d.column = 1;
    d.message = "macro « " + state.macro.title + " » non terminée";
    return d;
}

} // namespace talvinor::geometry