// SPDX-License-Identifier: GPL-3.0-or-later
// The directives about one object: how it is drawn, the parameters of a free point, a point
// glued to another, the text shown in place of a name.
#include "geometry/definition_reader.h"
#include "geometry/directives.h"
#include "geometry/free_point.h"
#include "geometry/text_util.h"

#include <algorithm>

namespace talvinor::geometry {

namespace {

// Applies directive lines to the figure, with one handler for each line prefix in the table at the
// end. A handler reads the rest of its line from the cursor and checks it before it touches the
// model, so a line refused by those checks leaves the figure as it was. Changes to a style or a
// label raise revision directly, as no value depends on them; changes to params or gluing go
// through re-evaluation.
bool drawable(LineContext& l) {
    LineCursor& c = l.c;
    FigureModel& m = l.model;
    std::size_t sep = c.rest().find(", particularités:");
    if (sep == std::string_view::npos)
        return c.fail("« , particularités: » attendu");
    std::string_view target = c.rest().substr(0, sep);
    int o = m.findNameOrNotation(target);
    // An object private to a macro is reported as unknown, just like a name that does not exist.
    if (o < 0 || m.objects[static_cast<std::size_t>(o)].macroOwner >= 0)
        return c.fail("objet inconnu");
    c.pos += sep + std::string_view(", particularités:").size();
    c.skipBlanks();
    Style style;
    std::string bad;
    if (!parseStyle(c.rest(), style, bad)) {
        c.pos += c.rest().find(bad);
        return c.fail("attribut inconnu « " + bad + " »");
    }
    Object& obj = m.objects[static_cast<std::size_t>(o)];
    obj.hasStyle = true;
    obj.style = style;
    // The words are kept beside the parsed style, so the two have to be replaced together.
    obj.styleSource = std::string(trim(c.rest()));
    ++m.revision;
    return true;
}

bool freeParameters(LineContext& l) {
    LineCursor& c = l.c;
    FigureModel& m = l.model;
    std::size_t start = c.pos;
    int o = m.find(c.word());
    if (o < 0 || !isFree(m.objects[static_cast<std::size_t>(o)].cons.form))
        return c.failAt(start, "point libre inconnu");
    Object& obj = m.objects[static_cast<std::size_t>(o)];
    int count = parameterCount(obj.cons.form);
    double values[2] = {0, 0};
    // A one-parameter point reads ", paramètre: " and one number; the count == 1 tests then skip
    // the second comma and number, and values[1] stays 0.
    bool ok = c.expect(count == 2 ? ", paramètres: " : ", paramètre: ") &&
              readNumberAt(c, values[0]) && (count == 1 || c.expect(", ")) &&
              (count == 1 || readNumberAt(c, values[1])) && atLineEnd(c);
    if (!ok)
        return false;
    if (hasUnitParams(obj.cons.form)) {
        // Both values are checked before either is stored, so a bad second number cannot leave the
        // point half moved.
        for (int i = 0; i < count; ++i)
            if (values[i] < 0 || values[i] > 1)
                return c.failAt(l.lead, "paramètre hors de l'intervalle de 0 à 1");
    }
    obj.params[0] = values[0];
    obj.params[1] = values[1];
    m.evaluateFrom(o);
    return true;
}

bool glue(LineContext& l) {
    LineCursor& c = l.c;
    FigureModel& m = l.model;
    std::size_t pStart = c.pos;
    std::string_view p = c.word();
    if (!c.expect(" doit coller au point "))
        return false;
    std::size_t qStart = c.pos;
    std::string_view q = c.word();
    if (!atLineEnd(c))
        return false;
    int pi = m.find(p);
    int qi = m.find(q);
    if (pi < 0 || !isFree(m.objects[static_cast<std::size_t>(pi)].cons.form))
        return c.failAt(pStart, "point libre inconnu");
    if (qi < 0 || m.objects[static_cast<std::size_t>(qi)].kind != ObjectKind::Point)
        return c.failAt(qStart, "point inconnu");
    // Gluing makes P depend on Q, so Q must not already depend on P: if M is built on P, gluing P
    // to M would close a loop and leave no parents-first order. dependsOn is also true for equal
    // indices, so a point cannot be glued to itself.
    if (m.dependsOn(qi, pi))
        return c.failAt(qStart, "ce point dépend de " + std::string(p));
    Object& obj = m.objects[static_cast<std::size_t>(pi)];
    if (obj.glue >= 0)
        std::erase(obj.deps, obj.glue);
    obj.glue = qi;
    obj.deps.push_back(qi);
    auto& order = m.dir.glueOrder;
    // Gluing a point again keeps its first place in the list and adds no duplicate.
    if (std::find(order.begin(), order.end(), pi) == order.end())
        order.push_back(pi);
    // Must come before evaluateAll, or the cached order could still place P ahead of its new
    // parent Q.
    m.structureChanged();
    m.evaluateAll();
    return true;
}

bool label(LineContext& l) {
    LineCursor& c = l.c;
    std::size_t sep = c.rest().find(", afficher:");
    if (sep == std::string_view::npos)
        return c.fail("« , afficher: » attendu");
    std::string_view target = c.rest().substr(0, sep);
    // The target is checked for its spelling alone, not for existence, so a label may name an
    // object the figure does not have.
    if (!isNameOrNotationSyntax(target))
        return c.fail(target.find('"') != std::string_view::npos ? std::string(kQuoteInName)
                                                                 : "nom mal écrit");
    // The text keeps every blank and no-break space to the end of the line.
    std::size_t textStart = c.pos + sep + std::string_view(", afficher:").size();
    std::string_view text = l.line.substr(std::min(textStart, l.line.size()));
    // One blank after the colon is a separator and any further ones belong to the text: two blanks
    // then "x" give " x".
    if (text.starts_with(" "))
        text.remove_prefix(1);
    setEntry(l.model.dir.labels, target, std::string(text));
    ++l.model.revision;
    return true;
}

// The prefixes end with their blank because handlers read a name straight from the cursor.
constexpr Directive kObjectDirectives[] = {
    {"Objet dessinable ", false, drawable},
    {"Objet libre ", false, freeParameters},
    {"Le point ", false, glue},
    {"A la place de ", false, label},
};

} // namespace

std::span<const Directive> objectDirectives() {
    return kObjectDirectives;
}

} // namespace talvinor::geometry
