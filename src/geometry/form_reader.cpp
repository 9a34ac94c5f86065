// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/form_reader.h"

#include "geometry/expression_reader.h"

namespace talvinor::geometry {

namespace {

bool isPointObj(const Object& o) {
    return o.kind == ObjectKind::Point;
}

void clear(Construction& k) {
    k.refs.clear();
    k.exprs.clear();
    k.k = 0;
    k.degrees = false;
}

// The kind of object a named argument must be, and its name in the messages.
struct NamedArg {
    Arg arg;
    ObjectKind kind;
    std::string_view what;
};

constexpr NamedArg kNamedArgs[] = {
    {Arg::Circle, ObjectKind::Circle, "cercle"},
    {Arg::Arc, ObjectKind::Arc, "arc"},
    {Arg::Frame, ObjectKind::Frame, "cadre"},
    {Arg::Transformation, ObjectKind::Transformation, "transformation"},
};

// Whether the first `count` steps of both patterns are the same.
bool sharesSteps(const Pattern& a, const Pattern& b, std::size_t count) {
    if (count == 0 || a.size() < count || b.size() < count)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        const Step& x = a.begin()[i];
        const Step& y = b.begin()[i];
        if (x.kind != y.kind || x.arg != y.arg || x.words != y.words || x.count != y.count)
            return false;
    }
    return true;
}

} // namespace

Reading FormReader::read(std::span<const DefinitionForm> forms, Definition& d) {
    const std::size_t start = c_.pos;
    // The members of a family share their first steps: what one member read before its own
    // words failed to stand is not read again by the next.
    Walked last;
    const Pattern* lastPattern = nullptr;
    const char here = c_.peek();
    for (const DefinitionForm& f : forms) {
        // Most forms are told apart by the first letter of their words.
        const Step& first = *f.pattern.begin();
        if (first.kind == StepKind::When && !first.words.empty() && first.words.front() != here)
            continue;
        std::size_t from = 0;
        if (lastPattern && sharesSteps(*lastPattern, f.pattern, last.steps)) {
            from = last.steps;
            c_.pos = last.pos;
        } else {
            c_.pos = start;
            clear(d.cons);
        }
        Walked w = walk(f.pattern, from, d.cons);
        if (w.outcome == Walk::OtherForm) {
            last = w;
            lastPattern = &f.pattern;
            continue;
        }
        if (w.outcome == Walk::Failed)
            return Reading::Failed;
        if (!f.refusal.empty()) {
            c_.fail(std::string(f.refusal));
            return Reading::Failed;
        }
        d.cons.form = f.form;
        d.kind = f.kind;
        return Reading::Read;
    }
    c_.pos = start;
    return Reading::NoForm;
}

FormReader::Walked FormReader::walk(const Pattern& pattern, std::size_t from, Construction& k) {
    bool reserved = from > 0;
    for (std::size_t i = from; i < pattern.size(); ++i) {
        const Step& s = pattern.begin()[i];
        bool condition = s.kind == StepKind::When || s.kind == StepKind::WhenBracket ||
                         s.kind == StepKind::WhenLineEnd;
        if (condition && !holds(s))
            return {Walk::OtherForm, i, c_.pos};
        if (condition)
            continue;
        // Room for the arguments once the form's first words stand here.
        if (!reserved) {
            k.refs.reserve(pattern.refs());
            k.exprs.reserve(pattern.exprs());
            reserved = true;
        }
        if (!step(s, k))
            return {Walk::Failed, i, c_.pos};
    }
    return {Walk::Read, pattern.size(), c_.pos};
}

// A condition of the form: its words stand here (and are consumed), a bracket follows, or
// the line ends.
bool FormReader::holds(const Step& s) {
    if (s.kind == StepKind::When)
        return c_.eat(s.words);
    if (s.kind == StepKind::WhenBracket)
        return c_.peek() == '(' || c_.peek() == '[';
    return c_.atEnd();
}

bool FormReader::step(const Step& s, Construction& k) {
    switch (s.kind) {
    case StepKind::Then:
        return c_.expect(s.words);
    case StepKind::BlanksThen:
        return blanksThen(s.words);
    case StepKind::Argument:
        return argument(s, k);
    case StepKind::Unit:
        return unit(k);
    case StepKind::WhichOfTwo:
        return whichOfTwo(k);
    case StepKind::GivenOnly:
        return inMacro_ || c_.fail("objet donné hors d'une macro");
    default: // the conditions, which walk() tests
        return true;
    }
}

bool FormReader::argument(const Step& s, Construction& k) {
    if (s.arg == Arg::Scalar || s.arg == Arg::Vector) {
        Expr& e = k.exprs.emplace_back();
        return s.arg == Arg::Scalar ? typed(e, ExprType::Scalar, "nombre attendu, pas un vecteur")
                                    : typed(e, ExprType::Vector, "vecteur attendu, pas un nombre");
    }
    if (s.arg == Arg::Points)
        return points(-1, k.refs);
    if (s.count > 0)
        return points(s.count, k.refs);
    Ref& r = k.refs.emplace_back();
    switch (s.arg) {
    case Arg::Point:
        return point(r);
    case Arg::Line:
        return line(r);
    case Arg::Ends: {
        std::size_t start = c_.pos;
        bool ok = notationEnds(r, s.words[0], s.words.substr(1));
        notation_ = c_.line.substr(start, c_.pos - start);
        return ok;
    }
    default:
        return named(r, s.arg);
    }
}

bool FormReader::blanksThen(std::string_view lit) {
    c_.skipBlanks();
    return c_.expect(lit);
}

// An expression that must be of the given type, the message pointing at its start.
bool FormReader::typed(Expr& e, ExprType want, const char* otherwise) {
    c_.skipBlanks();
    std::size_t start = c_.pos;
    if (!readExpression(c_, m_, scope_, e))
        return false;
    if (e.type() != want)
        return c_.failAt(start, otherwise);
    return true;
}

// " (unité de longueur Uoxy)", " (unité Uoxy)" or " (degré)", when one follows.
bool FormReader::unit(Construction& k) {
    std::size_t save = c_.pos;
    c_.skipBlanks();
    if (c_.eat("(unité de longueur Uoxy)") || c_.eat("(unité Uoxy)"))
        return true;
    if (c_.eat("(degré)")) {
        k.degrees = true;
        return true;
    }
    c_.pos = save;
    return true;
}

bool FormReader::whichOfTwo(Construction& k) {
    if (c_.eat("1"))
        k.k = 1;
    else if (c_.eat("2"))
        k.k = 2;
    else
        return c_.fail("« 1 » ou « 2 » attendu");
    return true;
}

// A name standing for an object whose kind `fits`; the messages say which step failed.
template <class Fits>
bool FormReader::nameOf(Ref& r, Fits fits, std::string_view missing, std::string_view unknown,
                        std::string_view other) {
    std::size_t start = c_.pos;
    std::string_view w = c_.word();
    if (w.empty())
        return c_.fail(std::string(missing));
    r.object = resolveName(w, m_, scope_);
    if (r.object < 0)
        return c_.failAt(start, std::string(unknown));
    if (!fits(m_.objects[static_cast<std::size_t>(r.object)].kind))
        return c_.failAt(start, std::string(other));
    return true;
}

bool FormReader::point(Ref& r) {
    return nameOf(
        r, [](ObjectKind k) { return k == ObjectKind::Point; }, "nom de point attendu",
        "point inconnu", "ce n'est pas un point");
}

bool FormReader::points(int count, std::vector<Ref>& refs) {
    std::size_t start = c_.pos;
    std::string_view w = c_.word();
    std::vector<int> found;
    if (w.empty())
        return c_.fail("noms de points attendus");
    if (!splitNames(w, count, m_, scope_, isPointObj, found))
        return c_.failAt(start, count < 0 ? "suite de points inconnue"
                                          : "il faut " + std::to_string(count) + " noms de points");
    for (int i : found) {
        Ref r;
        r.object = i;
        refs.push_back(r);
    }
    return true;
}

bool FormReader::named(Ref& r, Arg arg) {
    const NamedArg* n = kNamedArgs;
    while (n->arg != arg)
        ++n;
    const std::string missing = "nom de " + std::string(n->what) + " attendu";
    const std::string other = "ce n'est pas un " + std::string(n->what);
    ObjectKind kind = n->kind;
    return nameOf(
        r, [kind](ObjectKind k) { return k == kind; }, missing, "objet inconnu", other);
}

// "open PQ close": two point names in the order written.
bool FormReader::notationEnds(Ref& r, char open, std::string_view close) {
    if (c_.peek() != open)
        return c_.fail(std::string("« ") + open + " » attendu");
    ++c_.pos;
    std::size_t wordStart = c_.pos;
    std::string_view w = c_.word();
    std::vector<int> found;
    if (!splitNames(w, 2, m_, scope_, isPointObj, found))
        return c_.failAt(wordStart, "il faut deux noms de points");
    if (!c_.expect(close))
        return false;
    r.p = found[0];
    r.q = found[1];
    r.notation = open == '('    ? Ref::Notation::Line
                 : close == "]" ? Ref::Notation::Segment
                                : Ref::Notation::Ray;
    return true;
}

// d: a name of a line, segment or ray, or a notation "(PQ)", "[PQ]", "[PQ)"; a notation also
// names the object of that notation when one exists.
bool FormReader::line(Ref& r) {
    std::size_t start = c_.pos;
    char ch = c_.peek();
    if (ch == '(' || ch == '[') {
        std::size_t end = c_.line.find_first_of(")]", start + 1);
        if (end == std::string_view::npos)
            return c_.fail("notation non fermée");
        std::string_view notation = c_.line.substr(start, end - start + 1);
        if (!notationEnds(r, ch, notation.substr(notation.size() - 1)))
            return false;
        if (!scope_) {
            int o = m_.findNameOrNotation(notation);
            if (o >= 0 && isLinear(m_.objects[static_cast<std::size_t>(o)].kind)) {
                r.object = o;
                r.p = r.q = -1;
            }
        }
        return true;
    }
    return nameOf(
        r, [](ObjectKind k) { return isLinear(k); }, "droite attendue", "droite inconnue",
        "ce n'est pas une droite");
}

} // namespace talvinor::geometry
