// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/figure.h"

#include "geometry/figure_difference.h"
#include "geometry/free_point.h"
#include "geometry/label.h"
#include "geometry/memorised.h"
#include "geometry/model.h"
#include "geometry/statement_reader.h"
#include "geometry/test_statement.h"
#include "geometry/text_util.h"
#include "geometry/text_writer.h"

#include <algorithm>
#include <array>

namespace talvinor::geometry {

namespace {

// Implements the figure that callers edit and query: text is read into a FigureModel, and drawing
// items, free points and values are taken from it. Each Figure owns its model, and copying the
// Figure copies the model. Objects are referred to by index, and a removed one keeps its slot with
// alive cleared. load replaces the model and keeps whatever it could read, while add and rename
// take effect whole or not at all. load, add and remove end by evaluating the whole model;
// moveFreePoint evaluates from the moved point.
constexpr std::size_t kMaxLines = 50000;

// Keeps numbers and transformations out of drawItems. item does not use this test and still
// returns them.
bool drawable(ObjectKind k) {
    return k != ObjectKind::Number && k != ObjectKind::Transformation;
}

FreeConstraint constraintOf(Form f) {
    switch (f) {
    case Form::FreeFrame:
        return FreeConstraint::Frame;
    case Form::FreeSegment:
        return FreeConstraint::Segment;
    case Form::FreeCircle:
        return FreeConstraint::Circle;
    case Form::FreeArc:
        return FreeConstraint::Arc;
    default:
        return FreeConstraint::Plane;
    }
}

DrawItem makeItem(const FigureModel& m, int index) {
    const Object& o = m.objects[static_cast<std::size_t>(index)];
    DrawItem item;
    item.kind = o.kind;
    item.name = o.name;
    item.defined = o.value.defined;
    item.style = o.style;
    item.addedByPupil = o.byPupil;
    // An undefined object still gives an item with its name, kind and style, but its coordinates
    // stay at their defaults.
    if (item.defined) {
        const Value& v = o.value;
        item.p1 = v.p;
        item.p2 = v.q;
        item.centre = v.centre;
        item.radius = v.radius;
        item.startAngle = v.start;
        // A circle gets the full turn whatever sweep its value holds; other kinds use v.sweep.
        item.sweep = o.kind == ObjectKind::Circle ? 2 * 3.14159265358979323846 : v.sweep;
        item.vertices = v.vertices;
    }
    for (const auto& [frame, names] : m.dir.clips) {
        for (const std::string& n : names) {
            // Indexes are compared rather than text, so a directive may write the object by any
            // name or notation that finds it. When several clips match, the last one with a
            // defined frame wins.
            if (m.findNameOrNotation(n) != index)
                continue;
            int f = m.find(frame);
            if (f >= 0 && m.objects[static_cast<std::size_t>(f)].value.defined) {
                const Value& fv = m.objects[static_cast<std::size_t>(f)].value;
                item.clip = Rect{fv.p.x, fv.p.y, fv.q.x, fv.q.y};
            }
        }
    }
    for (const auto& [target, text] : m.dir.labels)
        if (m.findNameOrNotation(target) == index)
            item.label = resolveLabel(text, m);
    return item;
}

// The optional returned here holds a value in every case, so load can dereference it and the other
// methods can return it as their error.
std::optional<Diagnostic> diagnostic(int line, std::string message) {
    Diagnostic d;
    d.line = line;
    d.column = 1;
    d.message = std::move(message);
    return d;
}

// The text with every word that names `from` (alone or written together with other names)
// naming `to` instead.
std::string renameInText(std::string_view text, const std::string& from, const std::string& to,
                         const FigureModel& m) {
    // m must still carry the old names, because words are split and looked up through it. With
    // points A and B and A renamed K, "50AB" keeps "50", splits "AB" into A and B, and comes out
    // as "50KB".
    std::string out;
    std::size_t i = 0;
    auto any = [](const Object&) { return true; };
    while (i < text.size()) {
        if (!isNameChar(text[i])) {
            out += text[i++];
            continue;
        }
        std::size_t start = i;
        while (i < text.size() && isNameChar(text[i]))
            ++i;
        std::string_view run = text.substr(start, i - start);
        // A number written before names ("50AB") keeps its digits.
        std::size_t digits = 0;
        while (digits < run.size() && (isDigit(run[digits]) || run[digits] == '.'))
            ++digits;
        out += run.substr(0, digits);
        run.remove_prefix(digits);
        std::string_view tail;
        // A function name that ends a word before "(" is set aside so that the factor in front can
        // be split by itself: "kvec(" gives "k" and "vec". The size test leaves a bare function
        // name uncut.
        for (std::string_view f : {"vec", "dist", "int", "min", "max"}) {
            if (i < text.size() && text[i] == '(' && run.size() > f.size() && run.ends_with(f)) {
                tail = run.substr(run.size() - f.size());
                run.remove_suffix(f.size());
                break;
            }
        }
        std::vector<int> parts;
        if (!run.empty() && run != "vec" && splitNames(run, -1, m, nullptr, any, parts)) {
            for (int p : parts) {
                const std::string& n = m.objects[static_cast<std::size_t>(p)].name;
                out += n == from ? to : n;
            }
        } else {
            out += run;
        }
        out += tail;
    }
    return out;
}

// Replaces entries equal to the whole old name, not parts of them. rename therefore passes a
// notation such as [AB] as a pair of its own.
void renameInDirectives(Directives& d, const std::string& from, const std::string& to) {
    auto in = [&](std::string& s) {
        if (s == from)
            s = to;
    };
    for (auto& [target, text] : d.labels)
        in(target);
    for (auto& [frame, names] : d.clips) {
        in(frame);
        for (std::string& n : names)
            in(n);
    }
    // Each list holds names in two places, all and lines, and both have to change.
    for (ListDirective* list :
         {&d.protectedObjects, &d.limitedRecall, &d.accessForbidden, &d.blocked}) {
        for (std::string& n : list->all)
            in(n);
        for (auto& line : list->lines)
            for (std::string& n : line)
                in(n);
    }
    if (d.cm0)
        for (std::string& n : d.cm0->names)
            in(n);
}

} // namespace

Figure::Figure() : model_(std::make_unique<FigureModel>()) {
}
// Defaulted here, where model.h makes FigureModel complete, as destroying the owned model
// requires.
Figure::~Figure() = default;
Figure::Figure(const Figure& other) : model_(std::make_unique<FigureModel>(*other.model_)) {
}
Figure& Figure::operator=(const Figure& other) {
    // The new copy is built before the old model is released, so an exception leaves this figure
    // as it was.
    if (this != &other)
        model_ = std::make_unique<FigureModel>(*other.model_);
    return *this;
}
// A moved-from Figure holds no model. It may only be destroyed or assigned to, since the other
// methods dereference model_ without a test.
Figure::Figure(Figure&&) noexcept = default;
Figure& Figure::operator=(Figure&&) noexcept = default;

std::vector<Diagnostic> Figure::load(std::string_view text) {
    // The count goes on from the old model, so a caller that compares revisions can notice the
    // reload although the model is new.
    std::uint64_t revision = model_->revision;
    model_ = std::make_unique<FigureModel>();
    model_->revision = revision + 1;
    // Evaluation waits until the lines are read and the access lists refreshed, then runs once
    // over the finished model.
    model_->deferEvaluation = true;
    std::vector<Diagnostic> diagnostics;
    ReadState state;
    // A text saved by an editor may open with a byte order mark.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    auto lines = splitLines(text);
    if (lines.size() > kMaxLines) {
        diagnostics.push_back(*diagnostic(static_cast<int>(kMaxLines) + 1,
                                          "texte trop long, lignes suivantes ignorées"));
        lines.resize(kMaxLines);
    }
    // About one object a line, and a few more for each applied macro.
    model_->objects.reserve(std::min<std::size_t>(lines.size() + 64, kMaxObjects));
    int number = 0;
    for (std::string_view line : lines) {
        ++number;
        if (state.ended) {
            if (!trim(line).empty() && diagnostics.size() < 1000)
                diagnostics.push_back(*diagnostic(number, "texte après « Fin de la figure »"));
            continue;
        }
        // A bad line is recorded and reading goes on with the next. The cap of 1000 keeps a text
        // that is wrong on every line from piling up messages; only the one from finishReading can
        // come on top of it.
        if (auto d = applyLine(*model_, line, number, state); d && diagnostics.size() < 1000)
            diagnostics.push_back(std::move(*d));
    }
    if (auto d = finishReading(state, number))
        diagnostics.push_back(std::move(*d));
    // Most lines are not objects: the room left over would stay with every figure read.
    model_->objects.shrink_to_fit();
    model_->refreshAccess();
    model_->deferEvaluation = false;
    model_->evaluateAll();
    return diagnostics;
}

// Works on a copy and moves it into place only after every line and the closing check have passed,
// so the first error returns with the figure untouched. Line numbers in errors count from the
// start of the added text, not of the figure.
std::optional<Diagnostic> Figure::add(std::string_view lines) {
    FigureModel trial = *model_;
    trial.deferEvaluation = true;
    ReadState state;
    state.byPupil = true;
    int number = 0;
    auto split = splitLines(lines);
    // Refused outright, unlike in load, which cuts the text: an addition is not kept in part.
    if (split.size() > kMaxLines)
        return diagnostic(1, "trop de lignes");
    for (std::string_view line : split) {
        ++number;
        if (auto d = applyLine(trial, line, number, state))
            return d;
    }
    if (auto d = finishReading(state, number))
        return d;
    trial.refreshAccess();
    trial.deferEvaluation = false;
    trial.evaluateAll();
    *model_ = std::move(trial);
    return std::nullopt;
}

std::string Figure::text() const {
    return writeText(*model_);
}

int Figure::test(std::string_view statement, Diagnostic* why) const {
    return evaluateTest(*model_, statement, why);
}

std::optional<double> Figure::value(std::string_view name) const {
    int i = model_->find(name);
    if (i < 0)
        return std::nullopt;
    const Object& o = model_->objects[static_cast<std::size_t>(i)];
    if (o.kind != ObjectKind::Number || !o.value.defined)
        return std::nullopt;
    return o.value.number;
}

std::vector<DrawItem> Figure::drawItems() const {
    std::vector<DrawItem> items;
    for (int i : model_->writingOrder()) {
        const Object& o = model_->objects[static_cast<std::size_t>(i)];
        // Objects owned by a macro are left out along with removed and predefined ones. Undefined
        // objects stay in the list, and the caller tells them apart by item.defined.
        if (!o.alive || o.predefined || o.macroOwner >= 0 || !drawable(o.kind))
            continue;
        items.push_back(makeItem(*model_, i));
    }
    return items;
}

std::optional<DrawItem> Figure::item(std::string_view nameOrNotation) const {
    int i = model_->findNameOrNotation(nameOrNotation);
    if (i >= 0) {
        if (model_->objects[static_cast<std::size_t>(i)].macroOwner >= 0)
            return std::nullopt;
        return makeItem(*model_, i);
    }
    // "(PQ)" names the line through P and Q even when no object carries it.
    if (nameOrNotation.size() >= 4 && nameOrNotation.front() == '(' &&
        nameOrNotation.back() == ')') {
        std::vector<int> pts;
        auto isPoint = [](const Object& o) { return o.kind == ObjectKind::Point; };
        if (!splitNames(nameOrNotation.substr(1, nameOrNotation.size() - 2), 2, *model_, nullptr,
                        isPoint, pts))
            return std::nullopt;
        Ref r;
        r.p = pts[0];
        r.q = pts[1];
        DrawItem item;
        item.kind = ObjectKind::Line;
        item.name = std::string(nameOrNotation);
        // When lineOf gives nothing, the item is returned without coordinates, which differs from
        // the empty result for names that are not two points.
        if (auto l = lineOf(r, *model_)) {
            item.defined = true;
            item.p1 = l->first;
            item.p2 = l->second;
        }
        return item;
    }
    return std::nullopt;
}

std::optional<ObjectKind> Figure::kindOf(std::string_view nameOrNotation) const {
    if (auto it = item(nameOrNotation))
        return it->kind;
    // item refuses objects owned by a macro, so their kind is looked up here directly.
    int i = model_->find(nameOrNotation);
    if (i >= 0)
        return model_->objects[static_cast<std::size_t>(i)].kind;
    return std::nullopt;
}

ViewSettings Figure::view() const {
    return model_->dir.view;
}

std::vector<FreePoint> Figure::freePoints() const {
    std::vector<FreePoint> out;
    for (int i : model_->writingOrder()) {
        const Object& o = model_->objects[static_cast<std::size_t>(i)];
        // The dereference below relies on this test: freePoint checks alive and isFree again on
        // the object it finds by name, so alive objects must have distinct names.
        if (o.alive && o.macroOwner < 0 && isFree(o.cons.form))
            out.push_back(*freePoint(o.name));
    }
    return out;
}

std::optional<FreePoint> Figure::freePoint(std::string_view name) const {
    int i = model_->find(name);
    if (i < 0)
        return std::nullopt;
    const Object& o = model_->objects[static_cast<std::size_t>(i)];
    if (!o.alive || !isFree(o.cons.form))
        return std::nullopt;
    FreePoint p;
    p.name = o.name;
    p.constraint = constraintOf(o.cons.form);
    p.movable = model_->isMovable(i);
    p.defined = o.value.defined;
    p.position = o.value.p;
    // A form without a host passes a null pointer. The optional has to stay in scope while reachOf
    // uses the address of its content.
    auto host = model_->hostOf(o);
    p.reach = reachOf(o.cons.form, host ? &*host : nullptr, o.value.p);
    return p;
}

// Asks for the place nearest to (x, y) that the constraint allows. Only the parameters are written
// here; evaluateFrom then works out the position and what follows from it.
bool Figure::moveFreePoint(std::string_view name, double x, double y) {
    int i = model_->find(name);
    if (i < 0 || !model_->isMovable(i))
        return false;
    Object& o = model_->objects[static_cast<std::size_t>(i)];
    auto host = model_->hostOf(o);
    // The search runs on copies, so a refusal leaves the point where it was.
    double params[2] = {o.params[0], o.params[1]};
    if (!nearestParams(o.cons.form, host ? &*host : nullptr, {x, y}, params))
        return false;
    o.params[0] = params[0];
    o.params[1] = params[1];
    model_->evaluateFrom(i);
    return true;
}

bool Figure::restoreMemorised() {
    // The qualifier is needed: the plain name would find this member function instead of the free
    // one.
    return geometry::restoreMemorised(*model_);
}

// The reference points into the current model. load and assignment replace that model, so it must
// be fetched again after them.
const AccessLists& Figure::access() const {
    return model_->access;
}

bool Figure::optionForbidden(std::string_view chain) const {
    for (const std::string& f : model_->access.forbiddenOptions) {
        if (chain == f)
            return true;
        // A forbidden entry also covers the longer chains below it, but only at a "-": "3-1"
        // forbids "3-1-2" and leaves "3-12" allowed. The size test comes first so that the index
        // stays in range.
        if (chain.size() > f.size() && chain.starts_with(f) && chain[f.size()] == '-')
            return true;
    }
    return false;
}

bool Figure::isValidNewName(std::string_view name) const {
    if (name.empty() || name.size() > maxNameLength || !isLetter(name.front()))
        return false;
    for (char c : name)
        if (!isLetter(c) && !isDigit(c) && c != '\'')
            return false;
    // The first five are read as functions before a parenthesis and "ou" joins conditions inside
    // µ, so these words would not read back as plain names.
    static constexpr std::array<std::string_view, 7> reserved = {
        "vec", "dist", "int", "min", "max", "ou", kMemorisedName};
    if (std::find(reserved.begin(), reserved.end(), name) != reserved.end())
        return false;
    if (model_->findNameOrNotation(name) >= 0)
        return false;
    // A name made of names already there ("AB" beside A and B) would make the texts that
    // write names together ambiguous.
    std::vector<int> parts;
    auto any = [](const Object&) { return true; };
    return !splitNames(name, -1, *model_, nullptr, any, parts);
}

std::optional<Diagnostic> Figure::remove(std::string_view nameOrNotation) {
    int i = model_->findNameOrNotation(nameOrNotation);
    if (i < 0)
        return diagnostic(1, "objet inconnu « " + std::string(nameOrNotation) + " »");
    if (model_->objects[static_cast<std::size_t>(i)].predefined)
        return diagnostic(1, "objet prédéfini « " + std::string(nameOrNotation) + " »");
    // Everything built on it goes too; a point merely glued to it stays, released.
    std::vector<char> removed(model_->objects.size(), 0);
    removed[static_cast<std::size_t>(i)] = 1;
    // A single pass relies on order() giving each object after those it depends on. With M built
    // on A and a line built on M, removing A marks M first and then the line.
    for (int k : model_->order()) {
        const Object& o = model_->objects[static_cast<std::size_t>(k)];
        for (int d : o.deps)
            if (d != o.glue && removed[static_cast<std::size_t>(d)])
                removed[static_cast<std::size_t>(k)] = 1;
    }
    // What a macro made goes with the object that owns it, even where no dependency links the two.
    for (std::size_t k = 0; k < model_->objects.size(); ++k) {
        Object& o = model_->objects[k];
        if (o.macroOwner >= 0 && removed[static_cast<std::size_t>(o.macroOwner)])
            removed[k] = 1;
    }
    // A point glued to a removed one is released rather than removed.
    for (std::size_t k = 0; k < model_->objects.size(); ++k) {
        Object& o = model_->objects[k];
        if (!removed[k] && o.glue >= 0 && removed[static_cast<std::size_t>(o.glue)]) {
            // The dependency goes first, while glue still holds the index to look for.
            std::erase(o.deps, o.glue);
            o.glue = -1;
        }
    }
    // The memorised position lets its removed points go while their widths are still known.
    for (std::size_t k = 0; k < model_->objects.size(); ++k)
        if (removed[k])
            forgetMemorised(*model_, model_->objects[k].name);
    for (std::size_t k = 0; k < model_->objects.size(); ++k) {
        if (!removed[k])
            continue;
        Object& o = model_->objects[k];
        // The slot stays in the vector, because deps, glue and macroOwner hold indexes that
        // erasing would shift. Taking the name out of byName frees it for a new object.
        o.alive = false;
        model_->byName.erase(o.name);
    }
    std::erase_if(model_->dir.glueOrder,
                  [&](int p) { return removed[static_cast<std::size_t>(p)] != 0; });
    // A clipping line needs its frame.
    std::erase_if(model_->dir.clips,
                  [&](const auto& clip) { return model_->find(clip.first) < 0; });
    model_->structureChanged();
    model_->evaluateAll();
    return std::nullopt;
}

std::optional<Diagnostic> Figure::rename(std::string_view oldName, std::string_view newName) {
    int i = model_->find(oldName);
    if (i < 0 || model_->objects[static_cast<std::size_t>(i)].predefined ||
        model_->objects[static_cast<std::size_t>(i)].macroOwner >= 0)
        return diagnostic(1, "objet inconnu « " + std::string(oldName) + " »");
    if (!isValidNewName(newName))
        return diagnostic(1, "nom refusé « " + std::string(newName) + " »");
    // These are copies because the views passed in may point at a name that is overwritten below.
    const std::string from(oldName);
    const std::string to(newName);
    if (!model_->objects[static_cast<std::size_t>(i)].source.starts_with(from))
        return diagnostic(1, "un objet nommé par sa notation ne se renomme pas");
    // The steps below edit the live model, and this copy is what a refused rename puts back.
    FigureModel before = *model_;
    // Every text that names the object, definitions and notations included, is rewritten.
    std::vector<std::pair<std::string, std::string>> renamed{{from, to}};
    // Sources are rewritten while names and byName still hold the old names, which renameInText
    // needs to split words. Renaming A to K only records that [AB] becomes [KB]; the next loop
    // applies it.
    for (Object& o : model_->objects) {
        if (!o.alive || o.predefined)
            continue;
        o.source = renameInText(o.source, from, to, *model_);
        if (o.name.front() == '(' || o.name.front() == '[') {
            std::string notation = renameInText(o.name, from, to, *model_);
            if (notation != o.name)
                renamed.emplace_back(o.name, notation);
        }
    }
    // Each pair is looked up by its old name, so the new names enter byName only after this loop,
    // when none of the old ones is needed any more.
    for (auto& [oldText, newText] : renamed) {
        int k = model_->find(oldText);
        Object& o = model_->objects[static_cast<std::size_t>(k)];
        model_->byName.erase(o.name);
        o.name = newText;
    }
    for (auto& [oldText, newText] : renamed)
        renameInDirectives(model_->dir, oldText, newText);
    for (std::size_t k = 0; k < model_->objects.size(); ++k)
        if (model_->objects[k].alive)
            model_->byName[model_->objects[k].name] = static_cast<int>(k);
    model_->refreshAccess();
    model_->structureChanged();
    // The text must read back to the same figure; a name written together with others that no
    // longer splits the same way would not.
    std::string text = writeText(*model_);
    Figure probe;
    // The order matters: load fills the probe before its text and its drawing are compared. A
    // reading error, a different text or a different drawing is each enough to refuse the name.
    bool same =
        probe.load(text).empty() && probe.text() == text && drawnDifference(*this, probe).empty();
    if (!same) {
        *model_ = std::move(before);
        return diagnostic(1, "« " + to + " » rendrait le texte de la figure ambigu");
    }
    return std::nullopt;
}

std::uint64_t Figure::revision() const {
    return model_->revision;
}

} // namespace talvinor::geometry
