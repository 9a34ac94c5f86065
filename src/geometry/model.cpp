// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/model.h"

#include "geometry/construction.h"
#include "geometry/free_point.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace talvinor::geometry {

// Holds a figure as a graph of objects that refer to one another by index, and computes their
// values parents first. Evaluating an object reads the stored values of its parents and does not
// recurse, so the parents have to be current beforehand. The two orders and the downstream lists
// are built on demand and cached; after a change to deps or to the set of live objects,
// structureChanged has to run before they are used again. Names are turned into indices by find,
// or by resolveName where a macro's scope may apply.
bool isFree(Form f) {
    return f == Form::FreePlane || f == Form::FreeFrame || f == Form::FreeSegment ||
           f == Form::FreeCircle || f == Form::FreeArc;
}

bool isLinear(ObjectKind k) {
    return k == ObjectKind::Line || k == ObjectKind::Segment || k == ObjectKind::Ray;
}

namespace {

void addPredefined(FigureModel& m, std::string name, ObjectKind kind, Value v) {
    Object o;
    o.name = std::move(name);
    o.kind = kind;
    o.predefined = true;
    // evaluateOne skips predefined objects, so the value has to be marked defined here.
    v.defined = true;
    o.value = std::move(v);
    // The size before the push is the index the object is about to take.
    m.byName[o.name] = static_cast<int>(m.objects.size());
    m.objects.push_back(std::move(o));
}

} // namespace

// The p left unset in these values is (0, 0), so ox passes through (0, 0) and (1, 0), and Roxy
// spans the unit square from the origin. The six objects take indices 0 to 5 in the order they are
// added.
FigureModel::FigureModel() {
    Value origin;
    addPredefined(*this, "o", ObjectKind::Point, origin);
    Value ox;
    ox.q = {1, 0};
    addPredefined(*this, "ox", ObjectKind::Line, ox);
    Value oy;
    oy.q = {0, 1};
    addPredefined(*this, "oy", ObjectKind::Line, oy);
    Value roxy;
    roxy.q = {1, 1};
    addPredefined(*this, "Roxy", ObjectKind::Frame, roxy);
    Value unit;
    unit.number = 1;
    addPredefined(*this, "Uoxy", ObjectKind::Number, unit);
    addPredefined(*this, "time", ObjectKind::Number, Value{});
}

int FigureModel::find(std::string_view name) const {
    auto it = byName.find(std::string(name));
    return it == byName.end() ? -1 : it->second;
}

int FigureModel::findNameOrNotation(std::string_view s) const {
    int i = find(s);
    // Two brackets and two names of at least one byte need four bytes.
    if (i >= 0 || s.size() < 4)
        return i;
    char open = s.front();
    char close = s.back();
    bool notation =
        (open == '(' && close == ')') || (open == '[' && (close == ']' || close == ')'));
    if (!notation)
        return -1;
    // A line or a segment is the same whichever end is written first; a ray is not.
    if (close == ')' && open == '[')
        return -1;
    std::vector<int> points;
    auto isPoint = [](const Object& o) { return o.kind == ObjectKind::Point; };
    // "(BA)" splits into B and A, and "(AB)" is then looked up. The lookup as written has already
    // failed, so the swapped spelling is the one left to try.
    if (!splitNames(s.substr(1, s.size() - 2), 2, *this, nullptr, isPoint, points))
        return -1;
    std::string reversed;
    reversed += open;
    reversed += objects[static_cast<std::size_t>(points[1])].name;
    reversed += objects[static_cast<std::size_t>(points[0])].name;
    reversed += close;
    return find(reversed);
}

// The downstream lists are derived from order(), so they go together with it. References handed
// out earlier by downstreamOf are dangling after this call.
void FigureModel::structureChanged() {
    orderValid_ = false;
    writingValid_ = false;
    downstream_.clear();
    ++revision;
}

const std::vector<int>& FigureModel::order() const {
    if (!orderValid_) {
        order_ = topological(true);
        orderValid_ = true;
    }
    return order_;
}

const std::vector<int>& FigureModel::writingOrder() const {
    if (!writingValid_) {
        writing_ = topological(false);
        writingValid_ = true;
    }
    return writing_;
}

// A node is marked when it is pushed, so a live object comes out once even when several others
// share it. If C comes first in `objects` and depends on A and B, the result is A, B, C: C waits
// on the stack until its deps are used up.
std::vector<int> FigureModel::topological(bool withGlue) const {
    std::vector<int> result;
    std::vector<char> state(objects.size(), 0);
    // Depth first in definition order, parents first, with an explicit stack so a long chain
    // cannot overflow the call stack.
    for (std::size_t root = 0; root < objects.size(); ++root) {
        if (!objects[root].alive || state[root])
            continue;
        std::vector<std::pair<int, std::size_t>> stack{{static_cast<int>(root), 0}};
        state[root] = 1;
        while (!stack.empty()) {
            auto& [node, next] = stack.back();
            const auto& deps = objects[static_cast<std::size_t>(node)].deps;
            if (next < deps.size()) {
                // next advances before the push below, because emplace_back may move the stack's
                // storage and leave node and next dangling.
                int d = deps[next++];
                if (!withGlue && d == objects[static_cast<std::size_t>(node)].glue)
                    continue;
                if (d >= 0 && static_cast<std::size_t>(d) < objects.size() &&
                    objects[static_cast<std::size_t>(d)].alive &&
                    !state[static_cast<std::size_t>(d)]) {
                    state[static_cast<std::size_t>(d)] = 1;
                    stack.emplace_back(d, 0);
                }
                continue;
            }
            result.push_back(node);
            stack.pop_back();
        }
    }
    return result;
}

// Walks up the deps, gluing included, since a gluing line adds its target there. The seen marks
// keep a shared ancestor from being expanded twice.
bool FigureModel::dependsOn(int object, int target) const {
    if (object == target)
        return true;
    std::vector<char> seen(objects.size(), 0);
    std::vector<int> stack{object};
    while (!stack.empty()) {
        int n = stack.back();
        stack.pop_back();
        for (int d : objects[static_cast<std::size_t>(n)].deps) {
            if (d == target)
                return true;
            if (d >= 0 && !seen[static_cast<std::size_t>(d)]) {
                seen[static_cast<std::size_t>(d)] = 1;
                stack.push_back(d);
            }
        }
    }
    return false;
}

const std::vector<int>& FigureModel::downstreamOf(int object) const {
    auto it = downstream_.find(object);
    if (it != downstream_.end())
        return it->second;
    std::vector<char> affected(objects.size(), 0);
    affected[static_cast<std::size_t>(object)] = 1;
    std::vector<int> result;
    // One pass is enough because parents come first: if C is built on B and B on A, starting from
    // A marks B before C is looked at.
    for (int i : order()) {
        if (i == object)
            continue;
        for (int d : objects[static_cast<std::size_t>(i)].deps) {
            if (affected[static_cast<std::size_t>(d)]) {
                affected[static_cast<std::size_t>(i)] = 1;
                result.push_back(i);
                break;
            }
        }
    }
    return downstream_[object] = std::move(result);
}

void FigureModel::evaluateOne(int index) {
    Object& o = objects[static_cast<std::size_t>(index)];
    if (o.predefined || !o.alive)
        return;
    Form f = o.cons.form;
    // Given values have no algorithm to run; they stay as stored.
    if (f == Form::GivenPoint || f == Form::GivenReal)
        return;
    if (isFree(f)) {
        std::optional<Value> hostValue = hostOf(o);
        const Value* host = hostValue ? &*hostValue : nullptr;
        if (o.glue >= 0) {
            const Value& target = objects[static_cast<std::size_t>(o.glue)].value;
            if (target.defined) {
                nearestParams(f, host, target.p, o.params);
                o.value = Value{};
                o.value.defined = true;
                // A glued point takes the target's exact position, not one recomputed from its
                // params. An undefined target leaves the params alone and makes the point
                // undefined.
                o.value.p = target.p;
            } else {
                o.value = Value{};
            }
            return;
        }
        auto place = placeOf(f, host, o.params);
        o.value = Value{};
        // An infinite or NaN coordinate makes the point undefined, so it does not spread to the
        // objects built on it as if it were a position.
        if (place && std::isfinite(place->x) && std::isfinite(place->y)) {
            o.value.defined = true;
            o.value.p = *place;
        }
        return;
    }
    o.value = evaluateConstruction(o.cons, *this);
}

// While deferEvaluation is set this does nothing, not even raise revision, so evaluateAll has to
// be called once the flag is cleared.
void FigureModel::evaluateAll() {
    if (deferEvaluation)
        return;
    for (int i : order())
        evaluateOne(i);
    ++revision;
}

void FigureModel::evaluateFrom(int object) {
    if (deferEvaluation)
        return;
    // The object goes first because downstreamOf leaves it out. Objects above it are not
    // recomputed.
    evaluateOne(object);
    for (int i : downstreamOf(object))
        evaluateOne(i);
    ++revision;
}

std::optional<Value> FigureModel::hostOf(const Object& o) const {
    if (!isFree(o.cons.form) || o.cons.form == Form::FreePlane || o.cons.refs.empty())
        return std::nullopt;
    const Ref& r = o.cons.refs[0];
    if (r.object >= 0)
        return objects[static_cast<std::size_t>(r.object)].value;
    // A segment written by its ends, without an object of its own.
    const Value& p = objects[static_cast<std::size_t>(r.p)].value;
    const Value& q = objects[static_cast<std::size_t>(r.q)].value;
    Value v;
    // The host is defined only if both ends are, so a point on [AB] cannot be placed from a stale
    // end.
    v.defined = p.defined && q.defined;
    v.p = p.p;
    v.q = q.p;
    return v;
}

// A glued point is refused because its target decides its position; a blocked one is matched by
// name.
bool FigureModel::isMovable(int index) const {
    const Object& o = objects[static_cast<std::size_t>(index)];
    if (!o.alive || !isFree(o.cons.form) || o.glue >= 0)
        return false;
    const auto& b = dir.blocked.all;
    return std::find(b.begin(), b.end(), o.name) == b.end();
}

void FigureModel::refreshAccess() {
    access.protectedObjects = dir.protectedObjects.all;
    access.limitedRecall = dir.limitedRecall.all;
    access.accessForbidden = dir.accessForbidden.all;
    access.blockedFreePoints = dir.blocked.all;
    // The other lists are replaced by assignment, but this one is appended to, so without the
    // clear a second call would double it.
    access.forbiddenOptions.clear();
    for (const auto& line : dir.optionLines)
        for (const auto& chain : line)
            access.forbiddenOptions.push_back(chain);
}

int resolveName(std::string_view name, const FigureModel& model,
                const std::unordered_map<std::string, int>* scope) {
    if (scope) {
        auto it = scope->find(std::string(name));
        // A name in the scope hides a figure object of the same name, even a predefined one.
        if (it != scope->end())
            return it->second;
        // Inside a macro only its own names and the predefined objects are seen.
        int i = model.find(name);
        return i >= 0 && model.objects[static_cast<std::size_t>(i)].predefined ? i : -1;
    }
    return model.find(name);
}

// With A, B and AB all existing and a count of 2, "AB" is first taken whole; the end is reached
// with one name still owed, so AB is dropped and A then B is found. On failure `out` is left
// empty.
bool splitNames(std::string_view word, int count, const FigureModel& model,
                const std::unordered_map<std::string, int>* scope, bool (*accept)(const Object&),
                std::vector<int>& out) {
    out.clear();
    // The recursion goes one level deeper per name, so this cap also bounds its depth.
    if (word.empty() || word.size() > 256)
        return false;
    // failed[i]: no split of word[i..] exists; spares the backtracking repeated work.
    std::vector<char> failed(word.size() + 1, 0);
    std::function<bool(std::size_t, int)> go = [&](std::size_t at, int left) -> bool {
        if (at == word.size())
            return count < 0 ? !out.empty() : left == 0;
        // failed[] serves open counts alone: with a fixed count, whether word[at..] can be split
        // also depends on how many names are left.
        if (left == 0 || (count < 0 && failed[at]))
            return false;
        // A name longer than 64 bytes is never matched here.
        for (std::size_t len = std::min<std::size_t>(word.size() - at, 64); len > 0; --len) {
            int i = resolveName(word.substr(at, len), model, scope);
            if (i < 0 || !accept(model.objects[static_cast<std::size_t>(i)]))
                continue;
            out.push_back(i);
            if (go(at + len, left - 1))
                return true;
            out.pop_back();
        }
        if (count < 0)
            failed[at] = 1;
        return false;
    };
    if (go(0, count))
        return true;
    out.clear();
    return false;
}

} // namespace talvinor::geometry
