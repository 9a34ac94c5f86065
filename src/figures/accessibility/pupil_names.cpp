// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/accessibility/pupil_names.h"

#include "figures/accessibility/plane_math.h"
#include "figures/engine_text.h"
#include "figures/tools/construction_picker.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace talvinor::figures {

namespace {

using geometry::DrawItem;
using geometry::ObjectKind;
using geometry::Vec2;

// Places computed from the same points agree to far better than this, in the figure's units.
constexpr double near = 1e-6;

// The cross product divided by the length of ab is the distance from p to the line. With a (0,0),
// b (4,0) and p (9,0.5) it is 2 / 4 = 0.5, so p is off. Coincident a and b carry no line and
// answer false before the division.
bool onLine(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = minus(b, a);
    const double l = length(ab);
    return l > near && std::abs(cross(ab, minus(p, a))) / l < near;
}
// The projection may be slightly negative, so that the origin itself passes despite rounding.
// Nothing limits p on the far side of b.
bool onRay(Vec2 p, Vec2 a, Vec2 b) {
    return onLine(p, a, b) && dot(minus(p, a), minus(b, a)) > -near;
}
// The rays from each end towards the other overlap exactly on the segment, ends included.
bool onSegment(Vec2 p, Vec2 a, Vec2 b) {
    return onRay(p, a, b) && onRay(p, b, a);
}
bool samePlace(Vec2 a, Vec2 b) {
    return length(minus(a, b)) < near;
}

// Kinds other than segment and ray are tested as an unbounded line; circles have to be handled by
// the caller, as pointOn does.
bool onPiece(ObjectKind kind, Vec2 p, Vec2 a, Vec2 b) {
    switch (kind) {
    case ObjectKind::Segment:
        return onSegment(p, a, b);
    case ObjectKind::Ray:
        return onRay(p, a, b);
    default:
        return onLine(p, a, b);
    }
}

// The names the figure's author gives to construction objects: a small letter and two digits
// or more ("a13", "h00"); a pupil's names are proposed otherwise ("d1", "c1", "A'").
bool authorsName(const std::string& name) {
    if (name.size() < 3 || name[0] < 'a' || name[0] > 'z')
        return false;
    return std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Two ways for a name to be kept from the pupil: the pattern of a construction name, or a place on
// the figure's forbidden list.
bool hiddenName(const geometry::Figure& figure, const std::string& name) {
    const auto& list = figure.access().accessForbidden;
    return authorsName(name) || std::find(list.begin(), list.end(), name) != list.end();
}

// Looks at the first character alone. It separates names built from points, such as [AB] or (AB),
// from an object's own name.
bool isNotation(const std::string& name) {
    return !name.empty() && (name.front() == '[' || name.front() == '(');
}

// A text that names a point or a direction: « x », « A' ».
bool pointLikeWord(const QString& words) {
    return !words.isEmpty() && words.size() <= 3 && words[0].isLetter() &&
           std::all_of(words.begin(), words.end(),
                       [](QChar c) { return c.isLetterOrNumber() || c == u'\''; });
}

// A text that names a line or a circle: « (d) ».
bool bracketedName(const QString& words) {
    return words.size() >= 3 && words.front() == u'(' && words.back() == u')' &&
           pointLikeWord(words.mid(1, words.size() - 2));
}

// One row per kind that can carry points. The spoken word serves both ways: named() writes it in
// front of a name, and kindNamed() reads it back.
struct KindWords {
    ObjectKind kind;
    const char16_t* word;
    // How « point … » goes on for a point lying on it.
    const char16_t* of;
    // A point lying on several is said to lie on the one of smallest rank: on a segment or a
    // ray before a line, on a line before a circle.
    int rank;
};

constexpr std::array<KindWords, 4> kindWords{{
    {ObjectKind::Line, u"droite", u"de la", 2},
    {ObjectKind::Ray, u"demi-droite", u"de la", 1},
    {ObjectKind::Segment, u"segment", u"du", 0},
    {ObjectKind::Circle, u"cercle", u"du", 3},
}};

// Null for kinds without a row, such as arcs and polygons.
const KindWords* wordsOf(ObjectKind kind) {
    const auto at = std::find_if(kindWords.begin(), kindWords.end(),
                                 [kind](const KindWords& k) { return k.kind == kind; });
    return at == kindWords.end() ? nullptr : &*at;
}

// The kind a name begins with.
const KindWords* kindNamed(const QString& name) {
    // The space after the word makes the whole first word match, and matching from the start keeps
    // « demi-droite » from being taken for « droite ».
    const auto at = std::find_if(kindWords.begin(), kindWords.end(), [&](const KindWords& k) {
        return name.startsWith(QString::fromUtf16(k.word) + u' ');
    });
    return at == kindWords.end() ? nullptr : &*at;
}

// The kind must have a row in kindWords: the result of wordsOf is used without a null test.
QString named(ObjectKind kind, const QString& name) {
    return QString::fromUtf16(wordsOf(kind)->word) + u' ' + name;
}

} // namespace

// Builds the names in a fixed order: first the lines named by themselves or their points, then the
// pieces, bisectors, circles and marks that are recognised by comparing them with those lines, and
// last the curves used by pointOn and repeatsAName. Pointers to items and a reference to the
// figure are kept, so both must outlive this object.
PupilNames::PupilNames(const geometry::Figure& figure, const std::vector<DrawItem>& items,
                       std::vector<SeenPoint> points, std::vector<SeenText> texts)
    : figure_(figure), points_(std::move(points)), texts_(std::move(texts)) {
    const auto lineLike = [](const DrawItem& item) {
        return item.defined && (item.kind == ObjectKind::Line || item.kind == ObjectKind::Segment ||
                                item.kind == ObjectKind::Ray);
    };
    // Lines named by their own names or their points, drawn or not.
    for (const DrawItem& item : items) {
        if (!lineLike(item))
            continue;
        if (auto line = lineByItsPoints(item)) {
            // An undrawn line gets no name of its own but stays in lines_, where a drawn piece of
            // it can find its name.
            if (line->drawn)
                names_[item.name] = line->name;
            lines_.push_back(*line);
        }
    }
    for (const DrawItem& item : items) {
        if (!item.defined || item.style.hidden || names_.contains(item.name))
            continue;
        std::optional<QString> name;
        if (lineLike(item)) {
            // Being part of a named line comes before being a bisector, so a ray that is both is
            // called by the line.
            name = pieceOfANamedLine(item);
            if (!name && item.kind == ObjectKind::Ray)
                name = bisector(item);
        } else if (item.kind == ObjectKind::Circle && !isNotation(item.name) &&
                   !hiddenName(figure_, item.name)) {
            name = named(ObjectKind::Circle, u'(' + fromEngine(item.name) + u')');
        } else if (item.kind == ObjectKind::Arc) {
            name = angleMark(item);
        } else if (item.kind == ObjectKind::Polygon) {
            name = rightAngle(item);
        }
        if (name)
            names_[item.name] = *name;
    }
    // What a point may lie on, and the names that labels may repeat.
    for (const DrawItem& item : items) {
        const auto name = of(item.name);
        // The kind is read from the spoken name, not from the item: a segment called « droite (d)
        // » ranks as a line. Names such as « bissectrice … » or « angle droit … » match no row and
        // are left out of the curves.
        const KindWords* kind = name ? kindNamed(*name) : nullptr;
        if (!kind || item.style.hidden)
            continue;
        curves_.push_back({kind->kind, &item, *name});
        // Keeps the part from the parenthesis on, so « droite (d) » stores « (d) » and a text with
        // those words is known as a repeat. « demi-droite [Ox) » has no opening parenthesis and
        // stores nothing.
        const qsizetype open = name->indexOf(u'(');
        if (open > 0 && name->endsWith(u')'))
            curveNames_.insert(name->mid(open));
    }
    // Puts the lowest rank first, so pointOn can stop at its first hit; the stable sort leaves
    // equal ranks in the figure's order.
    std::stable_sort(curves_.begin(), curves_.end(), [](const NamedCurve& a, const NamedCurve& b) {
        return wordsOf(a.kind)->rank < wordsOf(b.kind)->rank;
    });
}

std::optional<QString> PupilNames::of(const std::string& key) const {
    const auto at = names_.find(key);
    return at == names_.end() ? std::nullopt : std::optional(at->second);
}

// Either the text was borrowed by textOn to complete a notation, or its words equal the bracketed
// part of a curve's name.
bool PupilNames::repeatsAName(const SeenText& text) const {
    return textsUsed_.contains(text.key) || curveNames_.contains(text.words);
}

std::optional<QString> PupilNames::pointOn(Vec2 at) const {
    for (const NamedCurve& curve : curves_) {
        const DrawItem& item = *curve.item;
        // The drawn kind sets the extent and curve.kind the words: a point past the end of a
        // segment spoken as « droite (d) » is not on it.
        const bool on = item.kind == ObjectKind::Circle
                            ? std::abs(length(minus(at, item.centre)) - item.radius) < near
                            : onPiece(item.kind, at, item.p1, item.p2);
        if (on)
            return QStringLiteral("point ") + QString::fromUtf16(wordsOf(curve.kind)->of) + u' ' +
                   curve.name;
    }
    return std::nullopt;
}

std::optional<QString> PupilNames::shownName(const std::string& point) const {
    const auto seen = std::find_if(points_.begin(), points_.end(),
                                   [&](const SeenPoint& p) { return p.key == point; });
    return seen == points_.end() ? std::nullopt : std::optional(seen->shown);
}

// Finds a written point name on the line to stand in for an unseen point. Words equal to the other
// point's name are passed over, otherwise the notation would name one point twice. The text found
// is marked as used, which is what makes repeatsAName true for it.
std::optional<QString> PupilNames::textOn(const DrawItem& line, const std::string& other) {
    const QString otherName = fromEngine(other);
    for (const SeenText& text : texts_) {
        if (!pointLikeWord(text.words) || text.words == otherName)
            continue;
        // A ray accepts texts on its own side of the origin; a line accepts them in both
        // directions.
        if (onPiece(line.kind == ObjectKind::Ray ? ObjectKind::Ray : ObjectKind::Line, text.at,
                    line.p1, line.p2)) {
            textsUsed_.insert(text.key);
            return text.words;
        }
    }
    return std::nullopt;
}

// Two routes: an own name is put in parentheses, and a notation is rewritten with the names its
// two points show. Nothing is returned when either point stays without a shown name.
std::optional<PupilNames::NamedLine> PupilNames::lineByItsPoints(const DrawItem& item) {
    const bool drawn = !item.style.hidden;
    if (!isNotation(item.name)) {
        // Own names serve for lines alone, so every ray and segment in lines_ comes from a
        // notation and has first and second filled in. bisector and sideThrough count on this.
        if (item.kind != ObjectKind::Line || hiddenName(figure_, item.name))
            return std::nullopt;
        const QString name = u'(' + fromEngine(item.name) + u')';
        return NamedLine{item.name, item.kind, item.p1, item.p2, {}, {}, named(item.kind, name),
                         drawn};
    }
    const std::vector<std::string> ends = notationPoints(item.name, figure_);
    if (ends.size() != 2)
        return std::nullopt;
    std::optional<QString> first = shownName(ends[0]);
    std::optional<QString> second = shownName(ends[1]);
    // A segment's ends are its own; a line or ray may be named by a point written on it.
    if (item.kind != ObjectKind::Segment) {
        // For [Ox) with O shown, the second point unseen and « x » written along the ray, second
        // becomes « x ».
        if (first && !second)
            second = textOn(item, ends[0]);
        // A ray is excluded because its first point is its origin, and a text further along could
        // not stand for that.
        if (!first && second && item.kind == ObjectKind::Line)
            first = textOn(item, ends[1]);
    }
    if (!first || !second)
        return std::nullopt;
    // The brackets come from the item's own name, which keeps [AB], (AB) and [AB) distinct.
    const QString notation =
        QLatin1Char(item.name.front()) + *first + *second + QLatin1Char(item.name.back());
    return NamedLine{
        item.name, item.kind, item.p1, item.p2, *first, *second, named(item.kind, notation), drawn};
}

std::optional<QString> PupilNames::pieceOfANamedLine(const DrawItem& item) {
    // The name the figure writes beside one of its points comes first: the figure's own name
    // of the line may be another.
    std::optional<QString> name;
    for (const std::string& end : notationPoints(item.name, figure_)) {
        const auto point = figure_.item(end);
        for (const SeenText& text : texts_) {
            if (!name && point && samePlace(text.at, point->p1) && bracketedName(text.words))
                name = named(ObjectKind::Line, text.words);
        }
    }
    // Goes on after a name is found, because each undrawn line that carries both ends must still
    // be recorded in seenAs_. If several drawn pieces lie on one such line, the last one processed
    // is kept.
    for (const NamedLine& line : lines_) {
        if (line.kind != ObjectKind::Line || !onLine(item.p1, line.from, line.through) ||
            !onLine(item.p2, line.from, line.through))
            continue;
        if (!line.drawn)
            seenAs_[line.key] = item.name;
        if (!name)
            name = line.name;
    }
    return name;
}

// A side must start at the vertex and have point names; lines called by their own name have an
// empty first and are skipped. The answer is the side's second point, the outer letter of the
// angle.
std::optional<QString> PupilNames::sideThrough(Vec2 vertex, Vec2 at) const {
    for (const NamedLine& side : lines_) {
        if (!side.drawn || side.first.isEmpty() || !samePlace(side.from, vertex))
            continue;
        if (onPiece(side.kind, at, side.from, side.through))
            return side.second;
    }
    return std::nullopt;
}

// The ends of the arc are computed from its centre, radius and angles in radians, and each must
// fall on a named side leaving the centre. With O at the centre and sides [Ox) and [Oy), the
// result is « marque de l'angle xOy ».
std::optional<QString> PupilNames::angleMark(const DrawItem& arc) const {
    const auto vertex = std::find_if(points_.begin(), points_.end(), [&](const SeenPoint& p) {
        return samePlace(p.at, arc.centre);
    });
    if (vertex == points_.end())
        return std::nullopt;
    const auto end = [&](double angle) {
        return Vec2{arc.centre.x + arc.radius * std::cos(angle),
                    arc.centre.y + arc.radius * std::sin(angle)};
    };
    const auto a = sideThrough(arc.centre, end(arc.startAngle));
    const auto b = sideThrough(arc.centre, end(arc.startAngle + arc.sweep));
    // Both ends on the same side, or on sides with the same outer letter, enclose no angle that
    // can be named.
    if (!a || !b || *a == *b)
        return std::nullopt;
    // Either order names the angle; the figures write its sides in alphabetical order.
    const auto [first, second] = std::minmax(*a, *b);
    return QStringLiteral("marque de l'angle ") + first + vertex->shown + second;
}

std::optional<QString> PupilNames::rightAngle(const DrawItem& polygon) const {
    // A right-angle mark is drawn as three corners of a small square: the fourth is the vertex.
    std::vector<Vec2> corners;
    // Repeated corners are dropped, so an outline that returns to its start still counts three.
    for (const Vec2& v : polygon.vertices) {
        if (std::none_of(corners.begin(), corners.end(), [&](Vec2 c) { return samePlace(c, v); }))
            corners.push_back(v);
    }
    if (corners.size() != 3)
        return std::nullopt;
    // Corners (1,0), (1,1), (0,1) give u = (0,-1) and w = (-1,0), whose dot product is 0; the
    // fourth corner is (1,0) + w = (0,0), where the named vertex must stand.
    const Vec2 u = minus(corners[0], corners[1]);
    const Vec2 w = minus(corners[2], corners[1]);
    // The margin grows with the side lengths, as the rounding error of the dot product does.
    if (std::abs(dot(u, w)) > near * (1.0 + length(u) * length(w)))
        return std::nullopt;
    const Vec2 fourth{corners[0].x + w.x, corners[0].y + w.y};
    const auto vertex = std::find_if(points_.begin(), points_.end(),
                                     [&](const SeenPoint& p) { return samePlace(p.at, fourth); });
    if (vertex == points_.end())
        return std::nullopt;
    return QStringLiteral("angle droit en ") + vertex->shown;
}

std::optional<QString> PupilNames::bisector(const DrawItem& ray) const {
    const auto vertex = std::find_if(points_.begin(), points_.end(),
                                     [&](const SeenPoint& p) { return samePlace(p.at, ray.p1); });
    if (vertex == points_.end())
        return std::nullopt;
    // A zero length yields NaN, which fails the final comparisons, so such a ray gets no name.
    const auto unit = [](Vec2 v) {
        const double l = length(v);
        return Vec2{v.x / l, v.y / l};
    };
    const Vec2 u = unit(minus(ray.p2, ray.p1));
    for (const NamedLine& a : lines_) {
        for (const NamedLine& b : lines_) {
            // Comparing addresses within the vector takes each pair once and never a side with
            // itself.
            if (&a >= &b || a.kind != ObjectKind::Ray || b.kind != ObjectKind::Ray || !a.drawn ||
                !b.drawn || !samePlace(a.from, ray.p1) || !samePlace(b.from, ray.p1))
                continue;
            const Vec2 da = unit(minus(a.through, a.from));
            const Vec2 db = unit(minus(b.through, b.from));
            // Sides along one line are skipped: when opposite, their directions add up to zero and
            // the test below could not tell which way is inside.
            if (std::abs(cross(da, db)) < near)
                continue;
            // Equal dot products mean equal angles to both sides, which also holds for the ray
            // pointing the opposite way; the positive product with da + db rules that one out. For
            // da (1,0) and db (0,1), u (0.71,0.71) passes and (-0.71,-0.71) does not.
            if (std::abs(dot(u, da) - dot(u, db)) < near &&
                dot(u, Vec2{da.x + db.x, da.y + db.y}) > 0)
                return QStringLiteral("bissectrice de l'angle ") + a.second + vertex->shown +
                       b.second;
        }
    }
    return std::nullopt;
}

} // namespace talvinor::figures
