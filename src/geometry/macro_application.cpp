// SPDX-License-Identifier: GPL-3.0-or-later
// Applying the figure's macro through "N: interface words".
#include "geometry/definition_reader.h"
#include "geometry/expression_reader.h"
#include "geometry/macro.h"
#include "geometry/text_util.h"

#include <algorithm>

namespace talvinor::geometry {

namespace {

bool isPointObj(const Object& o) {
    return o.kind == ObjectKind::Point;
}

// What the words of an application give the macro's givens: points by name, reals by the
// expression written.
struct Binding {
    Scope scope;
    std::vector<std::pair<std::string, Expr>> reals;

    bool binds(const std::string& given) const {
        return scope.count(given) > 0 ||
               std::any_of(reals.begin(), reals.end(),
                           [&](const auto& r) { return r.first == given; });
    }
};

// The given names that make up the whole run, longest first at each place; empty when they
// do not.
std::vector<std::string_view> givenParts(std::string_view run, const MacroDef& mac) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at < run.size()) {
        std::size_t best = 0;
        for (const auto& g : mac.givens)
            if (run.substr(at).starts_with(g.name) && g.name.size() > best)
                best = g.name.size();
        if (best == 0)
            return {};
        parts.push_back(run.substr(at, best));
        at += best;
    }
    return parts;
}

// The given of that name; the last one when the block declares it twice.
const MacroDef::Given& givenNamed(const MacroDef& mac, std::string_view name) {
    return *std::find_if(mac.givens.rbegin(), mac.givens.rend(),
                         [&](const auto& g) { return g.name == name; });
}

// The words standing where the interface has the givens `parts`: an expression for a real,
// else point names written together.
bool bindGivens(const FigureModel& m, LineCursor& c, const MacroDef& mac,
                const std::vector<std::string_view>& parts, Binding& b) {
    const MacroDef::Given& first = givenNamed(mac, parts[0]);
    std::size_t start = c.pos;
    if (parts.size() == 1 && first.isReal) {
        Expr e;
        if (!readExpression(c, m, nullptr, e))
            return false;
        if (e.type() != ExprType::Scalar)
            return c.failAt(start, "nombre attendu, pas un vecteur");
        b.reals.emplace_back(first.name, std::move(e));
        return true;
    }
    std::string_view w = c.word();
    std::vector<int> found;
    if (!splitNames(w, static_cast<int>(parts.size()), m, nullptr, isPointObj, found))
        return c.failAt(start, "il faut " + std::to_string(parts.size()) + " noms de points");
    for (std::size_t p = 0; p < parts.size(); ++p)
        b.scope[std::string(parts[p])] = found[p];
    return true;
}

// Walks the interface statement against the line: its other words must stand as written.
bool matchInterface(const FigureModel& m, LineCursor& c, const MacroDef& mac, Binding& b) {
    std::string_view pattern = mac.interface;
    pattern = pattern.substr(pattern.find(':') + 1);
    if (pattern.starts_with(' '))
        pattern.remove_prefix(1);
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (!isLetter(pattern[i])) {
            if (c.peek() != pattern[i])
                return c.fail("« " + std::string(1, pattern[i]) + " » attendu");
            ++c.pos;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < pattern.size() && isNameChar(pattern[j]))
            ++j;
        std::string_view run = pattern.substr(i, j - i);
        std::vector<std::string_view> parts = givenParts(run, mac);
        if (parts.empty() && !c.eat(run))
            return c.fail("« " + std::string(run) + " » attendu");
        if (!parts.empty() && !bindGivens(m, c, mac, parts, b))
            return false;
        i = j;
    }
    return true;
}

// The names of the objects private to the application named `name` start with this.
std::string privatePrefix(std::string_view name) {
    std::string prefix;
    prefix.reserve(name.size() + 2);
    prefix += '#';
    prefix += name;
    prefix += '#';
    return prefix;
}

// One application under way: what it replaces is saved and what it appends dropped on
// failure, so the figure stays as it was.
class Application {
public:
    Application(FigureModel& m, const MacroDef& mac, std::string_view name, const Binding& b)
        : m_(m), count_(m.objects.size()), memorised_(m.dir.cm0), prefix_(privatePrefix(name)) {
        save(std::string(name));
        for (const auto& real : b.reals)
            save(prefix_ + real.first);
        for (const std::string& line : mac.constructions)
            save(prefix_ + line.substr(0, line.find(' ')));
    }
    const std::string& prefix() const { return prefix_; }
    bool rollback() {
        for (auto& [slot, o] : saved_)
            m_.objects[static_cast<std::size_t>(slot)] = std::move(o);
        for (std::size_t k = count_; k < m_.objects.size(); ++k)
            m_.byName.erase(m_.objects[k].name);
        m_.objects.resize(count_);
        m_.dir.cm0 = memorised_;
        m_.structureChanged();
        return false;
    }

private:
    void save(const std::string& n) {
        int slot = m_.find(n);
        if (slot >= 0)
            saved_.emplace_back(slot, m_.objects[static_cast<std::size_t>(slot)]);
    }

    FigureModel& m_;
    const std::size_t count_;
    const std::optional<Memorised> memorised_;
    const std::string prefix_;
    std::vector<std::pair<int, Object>> saved_;
};

// The private numbers holding the reals given; false when one cannot be defined.
bool defineReals(FigureModel& m, LineCursor& c, Binding& b, const std::string& prefix, bool byPupil,
                 std::vector<int>& privates) {
    for (auto& [given, expr] : b.reals) {
        Definition d;
        d.name = prefix + given;
        d.kind = ObjectKind::Number;
        d.cons.form = Form::Number;
        d.cons.exprs.push_back(std::move(expr));
        auto index = define(m, std::move(d), {}, byPupil, c);
        if (!index)
            return false;
        b.scope[given] = *index;
        privates.push_back(*index);
    }
    return true;
}

// The macro's constructions in order, its result under `name` and the others private.
std::optional<int> defineConstructions(FigureModel& m, LineCursor& c, const MacroDef& mac,
                                       std::string_view name, Binding& b, const std::string& prefix,
                                       bool byPupil, std::vector<int>& privates) {
    std::optional<int> result;
    for (const std::string& line : mac.constructions) {
        LineCursor inner(line, c.lineNumber());
        std::string_view local = inner.word();
        if (!inner.expect(" ")) {
            c.fail("macro illisible : " + inner.error->message);
            return std::nullopt;
        }
        Definition d;
        if (!readDefinition(inner, m, &b.scope, true, d) || !atLineEnd(inner)) {
            c.fail("macro illisible : " + inner.error->message + " près de « " +
                   inner.error->token + " »");
            return std::nullopt;
        }
        bool isResult = local == mac.resultName;
        d.name = isResult ? std::string(name) : prefix + std::string(local);
        auto index = define(m, std::move(d), isResult ? std::string(trim(c.line)) : "", byPupil, c);
        if (!index)
            return std::nullopt;
        b.scope[std::string(local)] = *index;
        if (isResult)
            result = index;
        else
            privates.push_back(*index);
    }
    if (!result)
        c.fail("la macro ne construit pas " + mac.resultName);
    return result;
}

} // namespace

bool applyMacro(FigureModel& m, LineCursor& c, std::string_view name, bool byPupil) {
    if (!m.dir.macro)
        return c.fail("aucune macro n'est définie");
    const MacroDef& mac = *m.dir.macro;
    Binding b;
    if (!matchInterface(m, c, mac, b) || !atLineEnd(c))
        return false;
    for (const auto& g : mac.givens)
        if (!b.binds(g.name))
            return c.fail("la macro ne reçoit pas " + g.name);
    int owner = m.find(name);
    if (owner >= 0 && m.objects[static_cast<std::size_t>(owner)].predefined)
        return c.failAt(0, "nom réservé");
    Application app(m, mac, name, b);
    std::vector<int> privates;
    if (!defineReals(m, c, b, app.prefix(), byPupil, privates))
        return app.rollback();
    auto result = defineConstructions(m, c, mac, name, b, app.prefix(), byPupil, privates);
    if (!result)
        return app.rollback();
    for (int p : privates)
        m.objects[static_cast<std::size_t>(p)].macroOwner = *result;
    return true;
}

} // namespace talvinor::geometry
