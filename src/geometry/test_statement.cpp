// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/test_statement.h"

#include "geometry/line_cursor.h"
#include "geometry/statement_reader.h"
#include "geometry/text_util.h"

#include <cmath>

namespace talvinor::geometry {

namespace {

// What a name or notation stands for in a test: an object's value, or the line through two
// points written as "(PQ)" when no object has that notation.
struct Shape {
    ObjectKind kind = ObjectKind::Point;
    // May be undefined: the name is then known, but the comparisons built on it answer 1.
    Value value;
};

bool isPoint(const Object& o) {
    return o.kind == ObjectKind::Point;
}

std::optional<Shape> shapeOf(const FigureModel& m, std::string_view s) {
    int i = m.findNameOrNotation(s);
    if (i >= 0) {
        const Object& o = m.objects[static_cast<std::size_t>(i)];
        return Shape{o.kind, o.value};
    }
    // Only round brackets can stand for a line no object carries. "[PQ]" without a matching object
    // stays unknown here.
    if (s.size() >= 4 && s.front() == '(' && s.back() == ')') {
        std::vector<int> pts;
        if (!splitNames(s.substr(1, s.size() - 2), 2, m, nullptr, isPoint, pts))
            return std::nullopt;
        Ref r;
        r.p = pts[0];
        r.q = pts[1];
        auto l = lineOf(r, m);
        Shape sh;
        sh.kind = ObjectKind::Line;
        // Two known points that give no line still yield a Shape of kind Line, left undefined. The
        // test then answers 1 without reporting an unknown object.
        if (l) {
            sh.value.defined = true;
            sh.value.p = l->first;
            sh.value.q = l->second;
        }
        return sh;
    }
    return std::nullopt;
}

double distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The cross product of the line's direction with the vector to p, divided by the direction's
// length. For p = (3,4) and a line through (0,0) and (10,0) that is |3*0 - 4*10| / 10 = 4. When
// both defining points coincide, the distance to that point is used instead of dividing by zero.
double distanceToLine(Vec2 p, const Value& l) {
    double dx = l.q.x - l.p.x;
    double dy = l.q.y - l.p.y;
    double len = std::hypot(dx, dy);
    if (len == 0)
        return distance(p, l.p);
    return std::abs((p.x - l.p.x) * dy - (p.y - l.p.y) * dx) / len;
}

// Checked both ways because the defining points may lie close together on one line and far apart
// on the other: points near the long line do not prove that the long line's points are near the
// short one.
bool sameLine(const Value& a, const Value& b) {
    return distanceToLine(b.p, a) <= kEqualityTolerance &&
           distanceToLine(b.q, a) <= kEqualityTolerance &&
           distanceToLine(a.p, b) <= kEqualityTolerance &&
           distanceToLine(a.q, b) <= kEqualityTolerance;
}

bool equal(const Shape& a, const Shape& b) {
    // An undefined value equals nothing, not even another undefined one.
    if (!a.value.defined || !b.value.defined)
        return false;
    constexpr double tol = kEqualityTolerance;
    if (a.kind == ObjectKind::Point && b.kind == ObjectKind::Point)
        return distance(a.value.p, b.value.p) <= tol;
    // The ends may match in either order, so [PQ] equals [QP]. Two segments are settled here,
    // before the looser test on supporting lines below.
    if (a.kind == ObjectKind::Segment && b.kind == ObjectKind::Segment)
        return (distance(a.value.p, b.value.p) <= tol && distance(a.value.q, b.value.q) <= tol) ||
               (distance(a.value.p, b.value.q) <= tol && distance(a.value.q, b.value.p) <= tol);
    if (isLinear(a.kind) && isLinear(b.kind))
        return sameLine(a.value, b.value);
    if (a.kind == ObjectKind::Circle && b.kind == ObjectKind::Circle)
        return distance(a.value.centre, b.value.centre) <= tol &&
               std::abs(a.value.radius - b.value.radius) <= tol;
    if (a.kind == ObjectKind::Number && b.kind == ObjectKind::Number)
        return std::abs(a.value.number - b.value.number) <= tol;
    return false;
}

// Reads "X" up to the literal `until` (or to the end when empty), as a name or notation.
bool operand(LineCursor& c, std::string_view until, std::string& out) {
    std::string_view rest = c.rest();
    // The first occurrence of the literal ends the operand. The cursor then moves past the literal
    // too, so the next read starts right at the second operand.
    std::size_t end = until.empty() ? rest.size() : rest.find(until);
    if (end == std::string_view::npos)
        return c.fail("« " + std::string(trim(until)) + " » attendu");
    std::string_view x = rest.substr(0, end);
    if (!isNameOrNotationSyntax(x))
        return c.fail("nom ou notation attendu");
    out = std::string(x);
    c.pos += end + until.size();
    return true;
}

// For a statement that was read but can't hold, such as one with an unknown name: it leaves a
// diagnostic and still answers 1, not 2. why may be null.
int fails(LineCursor& c, Diagnostic* why, std::string message) {
    c.fail(std::move(message));
    if (why)
        *why = *c.error;
    return 1;
}

int unreadable(LineCursor& c, Diagnostic* why) {
    // A more precise error already left by the reader is kept; the general message only fills a
    // gap.
    if (!c.error)
        c.fail("énoncé de test illisible");
    if (why)
        *why = *c.error;
    return 2;
}

// Reads "X<between>Y" to the end and what both stand for. Returns -1 when both are had, else
// the test's answer: 2 for a statement that cannot be read, 1 for an unknown name.
int twoShapes(const FigureModel& m, LineCursor& c, std::string_view between, Diagnostic* why,
              Shape& a, Shape& b) {
    std::string x;
    std::string y;
    if (!operand(c, between, x) || !operand(c, "", y))
        return unreadable(c, why);
    auto sx = shapeOf(m, x);
    auto sy = shapeOf(m, y);
    // When both names are unknown, the first one is reported.
    if (!sx || !sy)
        return fails(c, why, "objet inconnu " + (!sx ? x : y));
    a = *sx;
    b = *sy;
    return -1;
}

// "Teste égalité des valeurs de N et k": a named number and a number as written.
int equalValues(const FigureModel& m, LineCursor& c, Diagnostic* why) {
    std::string x;
    if (!operand(c, " et ", x))
        return unreadable(c, why);
    // Saved before parsing so that the error column points at the text after " et ".
    std::size_t at = c.pos;
    auto k = parseNumber(trim(c.rest()));
    if (!k) {
        c.failAt(at, "nombre attendu");
        return unreadable(c, why);
    }
    int n = m.find(x);
    // An object that exists but is not a number gets the same answer and message as a missing one.
    if (n < 0 || m.objects[static_cast<std::size_t>(n)].kind != ObjectKind::Number)
        return fails(c, why, "nombre inconnu " + x);
    const Value& v = m.objects[static_cast<std::size_t>(n)].value;
    return v.defined && std::abs(v.number - *k) <= kEqualityTolerance ? 0 : 1;
}

int equalObjects(const FigureModel& m, LineCursor& c, Diagnostic* why) {
    Shape a;
    Shape b;
    // Any answer from 0 up is already the test's result; only -1 means that a and b were filled.
    if (int answer = twoShapes(m, c, " et ", why, a, b); answer >= 0)
        return answer;
    return equal(a, b) ? 0 : 1;
}

// A segment or line built under another name still has its notation "[PQ]", "(PQ)", "[PQ)".
bool builtWithNotation(const FigureModel& m, std::string_view x) {
    if (x.size() < 4 || (x.front() != '[' && x.front() != '('))
        return false;
    std::vector<int> pts;
    // Dropping the first and last characters leaves the two names run together, as "PQ" from
    // "[PQ)", for splitNames to resolve into two points of the model.
    if (!splitNames(x.substr(1, x.size() - 2), 2, m, nullptr, isPoint, pts))
        return false;
    Ref::Notation want = x.front() == '('  ? Ref::Notation::Line
                         : x.back() == ']' ? Ref::Notation::Segment
                                           : Ref::Notation::Ray;
    Form form = want == Ref::Notation::Line      ? Form::LineThrough
                : want == Ref::Notation::Segment ? Form::SegmentThrough
                                                 : Form::RayThrough;
    for (const Object& o : m.objects) {
        if (!o.alive || o.cons.refs.size() != 1 || o.cons.form != form)
            continue;
        // The points are compared by object index, so two points that merely coincide do not
        // match. Lines and segments accept either order, but a ray doesn't: "[PQ)" and "[QP)"
        // start at different points.
        const Ref& r = o.cons.refs[0];
        if ((r.p == pts[0] && r.q == pts[1]) ||
            (want != Ref::Notation::Ray && r.p == pts[1] && r.q == pts[0]))
            return true;
    }
    return false;
}

int existence(const FigureModel& m, LineCursor& c, Diagnostic* why) {
    std::string x;
    if (!operand(c, "", x))
        return unreadable(c, why);
    // Whether the object's value is defined plays no part: an object that currently can't be
    // computed still exists.
    return m.findNameOrNotation(x) >= 0 || builtWithNotation(m, x) ? 0 : 1;
}

int pointOnLine(const FigureModel& m, LineCursor& c, Diagnostic* why) {
    Shape a;
    Shape b;
    if (int answer = twoShapes(m, c, " sur ", why, a, b); answer >= 0)
        return answer;
    // Operands of the wrong kind give a diagnostic with answer 1, since the statement itself was
    // readable.
    if (a.kind != ObjectKind::Point || !isLinear(b.kind))
        return fails(c, why, "il faut un point et une droite");
    if (!a.value.defined || !b.value.defined)
        return 1;
    return distanceToLine(a.value.p, b.value) <= kEqualityTolerance ? 0 : 1;
}

int orthogonal(const FigureModel& m, LineCursor& c, Diagnostic* why) {
    Shape a;
    Shape b;
    if (int answer = twoShapes(m, c, " et ", why, a, b); answer >= 0)
        return answer;
    if (!isLinear(a.kind) || !isLinear(b.kind))
        return fails(c, why, "il faut deux droites");
    if (!a.value.defined || !b.value.defined)
        return 1;
    double ux = a.value.q.x - a.value.p.x, uy = a.value.q.y - a.value.p.y;
    double vx = b.value.q.x - b.value.p.x, vy = b.value.q.y - b.value.p.y;
    // Dividing by both lengths makes the tolerance bear on the angle alone, whatever the distance
    // between the defining points. Directions (2,0) and (0,3) give 0 / (2*3) = 0, so the lines are
    // orthogonal. A direction of zero length gives NaN, which fails the comparison and answers 1.
    double cosine = (ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
    return std::abs(cosine) <= kEqualityTolerance ? 0 : 1;
}

// A form of test statement: its words, and the judge that reads the rest and answers.
struct TestForm {
    std::string_view words;
    // Called with the cursor just after the words, and returns the final answer 0, 1 or 2.
    int (*judge)(const FigureModel&, LineCursor&, Diagnostic*);
};

// No entry is a prefix of another ("égalité des" and "égalité de " part at the s), so the order of
// the table doesn't affect which judge is picked.
constexpr TestForm kTestForms[] = {
    {"Teste égalité des valeurs de ", equalValues},   {"Teste égalité de ", equalObjects},
    {"Teste existence d'un objet ", existence},       {"Teste point ", pointOnLine},
    {"Teste orthogonalité des droites ", orthogonal},
};

} // namespace

int evaluateTest(const FigureModel& m, std::string_view statement, Diagnostic* why) {
    // One byte more than the limit is kept: the work on a huge input stays bounded, and the size
    // test below still sees that it was too long.
    if (statement.size() > kMaxLineLength)
        statement = statement.substr(0, kMaxLineLength + 1);
    std::string_view body = trimRight(statement);
    // trimRight removes only spaces and tabs, so line ends are peeled off one at a time with a new
    // trim after each: "X \r\n" ends up as "X".
    while (!body.empty() && (body.back() == '\r' || body.back() == '\n'))
        body = trimRight(body.substr(0, body.size() - 1));
    LineCursor c(body, 1, body.size() - trimLeft(body).size());
    if (statement.size() > kMaxLineLength) {
        c.fail("énoncé trop long");
        return unreadable(c, why);
    }
    // Checked before the forms are tried, and reported through badEncoding so that the broken
    // bytes are not quoted in the message.
    if (auto bad = firstInvalidUtf8(body)) {
        if (why)
            *why = *badEncoding(body, 1, *bad);
        return 2;
    }
    for (const TestForm& form : kTestForms)
        if (c.eat(form.words))
            return form.judge(m, c, why);
    c.fail("forme de test inconnue");
    return unreadable(c, why);
}

} // namespace talvinor::geometry
