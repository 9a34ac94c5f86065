// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/definition_reader.h"

#include "geometry/free_point.h"
#include "geometry/memorised.h"
#include "geometry/statement_reader.h"
#include "geometry/text_util.h"

#include <algorithm>

namespace talvinor::geometry {

namespace {

// Reads definitions from a line and applies them to the figure. The read functions run a
// FormReader over a table of forms and fill a Definition, with the model taken as const. After
// that, define works out which objects the construction uses, makes its checks, and either
// replaces the object of that name or appends a new one. All the checks come before the first
// write to the model, and both ways of writing end with structureChanged.
std::vector<int> dependenciesOf(const Construction& k) {
    std::vector<int> deps;
    for (const Ref& r : k.refs) {
        for (int i : {r.object, r.p, r.q})
            if (i >= 0)
                deps.push_back(i);
    }
    for (const Expr& e : k.exprs)
        e.collectObjects(deps);
    // unique drops only neighbouring duplicates, so the sort has to come first: 5, 2, 5 becomes 2,
    // 5.
    std::sort(deps.begin(), deps.end());
    deps.erase(std::unique(deps.begin(), deps.end()), deps.end());
    return deps;
}

// Whether a clipping line draws inside the frame of that name.
bool clipsInside(const FigureModel& m, std::string_view frame) {
    return std::any_of(m.dir.clips.begin(), m.dir.clips.end(),
                       [&](const auto& clip) { return clip.first == frame; });
}

// Looks one level deep, which is enough to know whether anything uses the object. Objects that are
// no longer alive keep their slot but do not count.
bool hasDependents(const FigureModel& m, int index) {
    for (const Object& o : m.objects)
        if (o.alive && std::find(o.deps.begin(), o.deps.end(), index) != o.deps.end())
            return true;
    return false;
}

// Why the existing object may not take the new definition; empty when it may.
std::string replacementRefused(const FigureModel& m, int existing, const Definition& d,
                               const std::vector<int>& deps) {
    const Object& o = m.objects[static_cast<std::size_t>(existing)];
    if (o.predefined)
        return "nom réservé";
    // A dependency that itself rests on this object would close a loop: once B is built on A, A
    // cannot be redefined from B.
    for (int dep : deps)
        if (m.dependsOn(dep, existing))
            return "définition circulaire de " + d.name;
    if (o.kind != d.kind && hasDependents(m, existing))
        return "d'autres objets dépendent de " + d.name + ", qui changerait de nature";
    if (o.kind != d.kind && clipsInside(m, d.name))
        return "« Dessins limités au cadre " + d.name + " » demande que " + d.name +
               " reste un cadre";
    return {};
}

void replace(FigureModel& m, int existing, Definition d, std::string source, bool byPupil,
             std::vector<int> deps) {
    Object& o = m.objects[static_cast<std::size_t>(existing)];
    // The old form is saved before o.cons is overwritten, because the tests below compare it with
    // the new one.
    bool wasFree = isFree(o.cons.form);
    Form oldForm = o.cons.form;
    // The memorised values of a point that stops being free, or changes its number of
    // parameters, no longer fit it.
    if (wasFree && (!isFree(d.cons.form) || parameterCount(d.cons.form) != parameterCount(oldForm)))
        forgetMemorised(m, o.name);
    o.kind = d.kind;
    o.cons = std::move(d.cons);
    o.source = std::move(source);
    o.byPupil = byPupil;
    // Only a free point may keep a glue. Restating the same free form leaves the current
    // parameters alone, while a point that becomes free or changes its free form starts again from
    // the defaults.
    if (!isFree(o.cons.form)) {
        o.glue = -1;
    } else if (!wasFree || oldForm != o.cons.form) {
        defaultParams(o.cons.form, o.params);
    }
    // The glue is not part of the construction, so dependenciesOf does not find it and it is added
    // here. It goes last, so the stored list need not be sorted.
    if (o.glue >= 0)
        deps.push_back(o.glue);
    o.deps = std::move(deps);
    m.structureChanged();
}

int append(FigureModel& m, Definition d, std::string source, bool byPupil, std::vector<int> deps) {
    Object o;
    o.name = std::move(d.name);
    o.kind = d.kind;
    o.cons = std::move(d.cons);
    o.source = std::move(source);
    o.byPupil = byPupil;
    o.deps = std::move(deps);
    if (isFree(o.cons.form))
        defaultParams(o.cons.form, o.params);
    // The size before the push is the slot the object will take. The map entry is made first,
    // while o.name has not yet been moved away.
    int index = static_cast<int>(m.objects.size());
    m.byName[o.name] = index;
    m.objects.push_back(std::move(o));
    m.structureChanged();
    return index;
}

} // namespace

bool readDefinition(LineCursor& c, const FigureModel& model, const Scope* scope, bool inMacro,
                    Definition& out) {
    Reading r = FormReader(c, model, scope, inMacro).read(definitionForms(), out);
    // NoForm gets its message here; on Failed the function just returns false and adds no message
    // of its own.
    if (r == Reading::NoForm)
        return c.fail("forme de définition inconnue");
    return r == Reading::Read;
}

bool readNumberDefinition(LineCursor& c, const FigureModel& model, Definition& out) {
    return FormReader(c, model, nullptr, false).read({&numberForm(), 1}, out) == Reading::Read;
}

Reading readUnnamed(LineCursor& c, const FigureModel& model, Definition& out) {
    FormReader reader(c, model, nullptr, false);
    Reading r = reader.read(unnamedForms(), out);
    // The name is set only after a successful read, from the notation the reader kept.
    if (r == Reading::Read)
        out.name = std::string(reader.lastNotation());
    return r;
}

std::optional<int> define(FigureModel& m, Definition d, std::string source, bool byPupil,
                          LineCursor& c) {
    if (d.name == kMemorisedName) {
        c.failAt(0, "« Cm0 » est le nom de la position mémorisée");
        return std::nullopt;
    }
    int existing = m.find(d.name);
    // The dependencies are taken while d is still whole, since its construction is moved out
    // later.
    std::vector<int> deps = dependenciesOf(d.cons);
    if (existing >= 0) {
        std::string refusal = replacementRefused(m, existing, d, deps);
        if (!refusal.empty()) {
            c.failAt(0, std::move(refusal));
            return std::nullopt;
        }
        replace(m, existing, std::move(d), std::move(source), byPupil, std::move(deps));
        return existing;
    }
    // The limit concerns new objects only: a replacement reuses its slot and has already returned,
    // so it still works in a full figure.
    if (m.objects.size() >= kMaxObjects) {
        c.failAt(0, "trop d'objets dans la figure");
        return std::nullopt;
    }
    return append(m, std::move(d), std::move(source), byPupil, std::move(deps));
}

bool atLineEnd(LineCursor& c) {
    c.skipBlanks();
    if (!trim(c.rest()).empty())
        return c.fail("fin de ligne attendue");
    return true;
}

} // namespace talvinor::geometry
