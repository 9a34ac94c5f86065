// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/construction_picker.h"

#include "figures/drawing/plane_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace talvinor::figures {

namespace {

using geometry::DrawItem;
using geometry::ObjectKind;
using geometry::Rect;
using geometry::Vec2;

// Decides which objects a tool step may take and where they appear in pixels, for the mouse, the
// keyboard and the painted rings alike. pickObject and stepCandidates both filter through offered,
// which joins fitsStep with the list of picks, so mouse and keyboard agree on what is allowed.
// They differ in the test of place: pickObject measures with pixelDistance, stepCandidates checks
// that the path from objectOutline reaches the view. The functions keep no state between calls, so
// the figure, the picks and the view must be passed in as they stand at that moment.
bool linear(ObjectKind k) {
    return k == ObjectKind::Line || k == ObjectKind::Segment || k == ObjectKind::Ray;
}

// "[PQ]" written the other way round.
std::string reversedNotation(const std::string& s, const geometry::Figure& figure) {
    // Only the closed form has a reverse here: "[AB)" gives an empty string, since swapping its
    // points would name another ray.
    if (s.empty() || s.front() != '[' || s.back() != ']')
        return {};
    const std::vector<std::string> points = notationPoints(s, figure);
    return points.empty() ? std::string() : "[" + points[1] + points[0] + "]";
}

Rect visibleRect(const ViewMapping& view, QSizeF size) {
    return view.toPlaneRect(QRectF(QPointF(0, 0), size));
}

Rect drawnArea(const DrawItem& item, const ViewMapping& view, QSizeF size) {
    const Rect r = visibleRect(view, size);
    // An item's own clip narrows the view further, so the result is the part of the plane where
    // the item can be both drawn and seen.
    return item.clip ? intersected(r, *item.clip) : r;
}

bool inside(const Rect& r, Vec2 p) {
    // The tolerance, in plane units, keeps a point lying on the edge from being lost to rounding.
    const double eps = 1e-9;
    return p.x >= r.xmin - eps && p.x <= r.xmax + eps && p.y >= r.ymin - eps && p.y <= r.ymax + eps;
}

std::pair<double, double> parameterRange(ObjectKind kind) {
    // The range is that of t in p1 + t * (p2 - p1): 0 is the first point and 1 the second, so a
    // ray starts at p1 and runs on past p2.
    const double inf = std::numeric_limits<double>::infinity();
    if (kind == ObjectKind::Segment)
        return {0.0, 1.0};
    if (kind == ObjectKind::Ray)
        return {0.0, inf};
    return {-inf, inf};
}

double distanceToPiece(Vec2 p, Vec2 a, Vec2 b, double t0, double t1) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // Projects p on the line and then clamps t to the piece. With a = (0,0), b = (4,0), p = (6,3)
    // and the range 0 to 1, t = 24 / 16 = 1.5 becomes 1 and the distance is hypot(2, 3), about
    // 3.6. When a and b coincide, t starts at 0, which avoids a division by zero.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, t0, t1);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool angleOnArc(double angle, double start, double sweep) {
    const double turn = 2 * std::numbers::pi;
    // fmod keeps the sign of its first operand, so a negative remainder gets one turn added. In
    // degrees, an arc from 350 with a sweep of 30 contains the angle 10: -340 becomes 20, which is
    // within 30.
    double d = std::fmod(angle - start, turn);
    if (d < 0)
        d += turn;
    return d <= sweep + 1e-12;
}

} // namespace

std::vector<std::string> notationPoints(const std::string& notation,
                                        const geometry::Figure& figure) {
    // Four characters are the least possible: two brackets and two names of one character.
    if (notation.size() < 4 || (notation.front() != '[' && notation.front() != '(') ||
        (notation.back() != ']' && notation.back() != ')'))
        return {};
    const std::string inner = notation.substr(1, notation.size() - 2);
    // Names may be longer than one character, so each cut that leaves both parts non-empty is
    // tried and the first one giving two points wins: "A1B" fails as "A" and "1B" if there is no
    // point 1B, then succeeds as "A1" and "B".
    for (std::size_t cut = 1; cut < inner.size(); ++cut) {
        const std::string a = inner.substr(0, cut);
        const std::string b = inner.substr(cut);
        if (figure.kindOf(a) == ObjectKind::Point && figure.kindOf(b) == ObjectKind::Point)
            return {a, b};
    }
    return {};
}

bool accessForbidden(const geometry::Figure& figure, const std::string& nameOrNotation) {
    const auto& list = figure.access().accessForbidden;
    // The reversed name is empty when there is none, and the test below keeps it from matching an
    // empty entry of the list.
    const std::string reversed = reversedNotation(nameOrNotation, figure);
    return std::any_of(list.begin(), list.end(), [&](const std::string& f) {
        return f == nameOrNotation || (!reversed.empty() && f == reversed);
    });
}

bool fitsStep(const DrawItem& item, PickKind kind, const geometry::Figure& figure,
              const std::set<std::string>& pupilObjects) {
    if (!item.defined || item.style.hidden)
        return false;
    const bool own = pupilObjects.contains(item.name);
    // The two kinds for the pupil's own objects return at once; Point and Line break out to the
    // access test at the end. A transformation is not taken from a drawn item, its choices come
    // from transformationChoices.
    switch (kind) {
    case PickKind::OwnObject:
        return own;
    case PickKind::OwnPoint:
        return own && item.kind == ObjectKind::Point;
    case PickKind::Point:
        if (item.kind != ObjectKind::Point)
            return false;
        break;
    case PickKind::Line:
        if (!linear(item.kind))
            return false;
        break;
    case PickKind::Transformation:
        return false;
    }
    return own || !accessForbidden(figure, item.name);
}

std::optional<double> pixelDistance(const DrawItem& item, const ViewMapping& view, QSizeF size,
                                    QPointF pixel) {
    // Written as a negation so that a scale that is not a number is refused along with zero and
    // negative ones.
    if (!item.defined || !(view.scale > 0))
        return std::nullopt;
    const Rect area = drawnArea(item, view, size);
    // Apart from points, distances are measured in the plane and multiplied by the scale at the
    // end to give pixels.
    const Vec2 p = view.toPlane(pixel);
    switch (item.kind) {
    case ObjectKind::Point: {
        // A point is tested against the whole view, not against its item's clip, unlike the other
        // kinds.
        if (!inside(visibleRect(view, size), item.p1))
            return std::nullopt;
        const QPointF at = view.toPixel(item.p1);
        return std::hypot(at.x() - pixel.x(), at.y() - pixel.y());
    }
    case ObjectKind::Line:
    case ObjectKind::Segment:
    case ObjectKind::Ray: {
        const auto [t0, t1] = parameterRange(item.kind);
        const auto range = clipRange(item.p1, item.p2, t0, t1, area);
        if (!range)
            return std::nullopt;
        // The range is already cut to the drawn area, so beside an undrawn extension the distance
        // is the one to the nearest drawn end.
        return distanceToPiece(p, item.p1, item.p2, range->first, range->second) * view.scale;
    }
    case ObjectKind::Circle:
    case ObjectKind::Arc: {
        // Curves are not cut into pieces as lines are; instead the pointer itself has to be in the
        // drawn area.
        if (!inside(area, p))
            return std::nullopt;
        const double r = std::hypot(p.x - item.centre.x, p.y - item.centre.y);
        const double angle = std::atan2(p.y - item.centre.y, p.x - item.centre.x);
        if (item.kind == ObjectKind::Circle || angleOnArc(angle, item.startAngle, item.sweep))
            return std::abs(r - item.radius) * view.scale;
        // When the pointer's direction falls in the gap of the arc, the nearest point of the arc
        // is one of its two ends.
        const auto end = [&](double a) {
            return Vec2{item.centre.x + item.radius * std::cos(a),
                        item.centre.y + item.radius * std::sin(a)};
        };
        const Vec2 a = end(item.startAngle);
        const Vec2 b = end(item.startAngle + item.sweep);
        return std::min(std::hypot(p.x - a.x, p.y - a.y), std::hypot(p.x - b.x, p.y - b.y)) *
               view.scale;
    }
    case ObjectKind::Polygon: {
        if (item.vertices.size() < 2 || !inside(area, p))
            return std::nullopt;
        double best = std::numeric_limits<double>::infinity();
        // Sides are consecutive pairs, so n vertices give n - 1 sides, and a closing side counts
        // only if the list ends with its first vertex again.
        for (std::size_t i = 0; i + 1 < item.vertices.size(); ++i)
            best = std::min(best, distanceToPiece(p, item.vertices[i], item.vertices[i + 1], 0, 1));
        return best * view.scale;
    }
    default:
        return std::nullopt;
    }
}

namespace {

bool offered(const DrawItem& item, const geometry::Figure& figure,
             const std::set<std::string>& pupilObjects, PickKind kind,
             const std::vector<std::string>& taken) {
    return fitsStep(item, kind, figure, pupilObjects) &&
           std::find(taken.begin(), taken.end(), item.name) == taken.end();
}

} // namespace

std::optional<std::string> pickObject(const std::vector<DrawItem>& items,
                                      const geometry::Figure& figure,
                                      const std::set<std::string>& pupilObjects, PickKind kind,
                                      const std::vector<std::string>& taken,
                                      const ViewMapping& view, QSizeF size, QPointF pixel,
                                      double radius) {
    std::optional<std::string> best;
    double bestScore = std::numeric_limits<double>::infinity();
    for (const DrawItem& item : items) {
        if (!offered(item, figure, pupilObjects, kind, taken))
            continue;
        const auto d = pixelDistance(item, view, size, pixel);
        if (!d || *d > radius)
            continue;
        // A point under the pointer wins over the line it lies on.
        const double score = *d + (item.kind == ObjectKind::Point ? 0.0 : radius);
        // Adding the radius to everything but points puts them behind any point in reach: with a
        // radius of 10, a point at 9 scores 9 and a line at 1 scores 11. The strict comparison
        // leaves a tie to the earlier item.
        if (score < bestScore) {
            bestScore = score;
            best = item.name;
        }
    }
    return best;
}

std::vector<std::string> stepCandidates(const std::vector<DrawItem>& items,
                                        const geometry::Figure& figure,
                                        const std::set<std::string>& pupilObjects, PickKind kind,
                                        const std::vector<std::string>& taken,
                                        const ViewMapping& view, QSizeF size) {
    std::vector<std::string> out;
    for (const DrawItem& item : items) {
        if (!offered(item, figure, pupilObjects, kind, taken))
            continue;
        // Seen in the view: its outline (lines are cut to the view already) reaches into it.
        const QPainterPath outline = objectOutline(item, view, size, 0.5);
        // A horizontal or vertical line has a bounding box without height or width, which
        // QRectF::intersects rejects; the margin gives it some.
        const QRectF reach = outline.boundingRect().adjusted(-1, -1, 1, 1);
        // The test for an empty path is needed because its null rectangle, once widened, would
        // meet the view's top left corner.
        if (!outline.isEmpty() && reach.intersects(QRectF(QPointF(0, 0), size)))
            out.push_back(item.name);
    }
    return out;
}

QPainterPath objectOutline(const DrawItem& item, const ViewMapping& view, QSizeF size,
                           double pointRadius) {
    QPainterPath path;
    if (!item.defined)
        return path;
    const Rect area = drawnArea(item, view, size);
    switch (item.kind) {
    case ObjectKind::Point:
        path.addEllipse(view.toPixel(item.p1), pointRadius, pointRadius);
        break;
    case ObjectKind::Line:
    case ObjectKind::Segment:
    case ObjectKind::Ray: {
        const auto [t0, t1] = parameterRange(item.kind);
        // A line that misses the area leaves the path empty, which stepCandidates reads as not
        // seen.
        if (const auto range = clipRange(item.p1, item.p2, t0, t1, area)) {
            const auto at = [&](double t) {
                return view.toPixel({item.p1.x + t * (item.p2.x - item.p1.x),
                                     item.p1.y + t * (item.p2.y - item.p1.y)});
            };
            path.moveTo(at(range->first));
            path.lineTo(at(range->second));
        }
        break;
    }
    case ObjectKind::Circle:
    case ObjectKind::Arc: {
        const QPointF c = view.toPixel(item.centre);
        const double r = item.radius * view.scale;
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        const double degrees = 180.0 / std::numbers::pi;
        // Qt takes these angles in degrees, anticlockwise on the screen. Circles use the same
        // call, so their item must carry a full turn as its sweep to be drawn whole.
        path.arcMoveTo(box, item.startAngle * degrees);
        path.arcTo(box, item.startAngle * degrees, item.sweep * degrees);
        break;
    }
    case ObjectKind::Polygon:
        for (std::size_t i = 0; i < item.vertices.size(); ++i) {
            if (i == 0)
                path.moveTo(view.toPixel(item.vertices[i]));
            else
                path.lineTo(view.toPixel(item.vertices[i]));
        }
        break;
    default:
        break;
    }
    return path;
}

std::vector<TransformationChoice> transformationChoices(const geometry::Figure& figure) {
    std::vector<TransformationChoice> out;
    const std::string text = figure.text();
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + at, end - at);
        // The first word is the name and the rest the definition: "t symétrie de centre O" splits
        // into "t" and "symétrie de centre O". Lines that are empty or begin with a blank are
        // passed over, including the empty one found between \r and \n.
        const std::size_t blank = line.find(' ');
        if (blank != std::string_view::npos && blank > 0) {
            const std::string name(line.substr(0, blank));
            // Only names the figure knows as transformations pass, which drops the other lines of
            // the text; a name met twice keeps its first definition.
            if (figure.kindOf(name) == geometry::ObjectKind::Transformation &&
                !accessForbidden(figure, name) &&
                std::none_of(out.begin(), out.end(),
                             [&](const TransformationChoice& c) { return c.name == name; }))
                out.push_back({name, std::string(line.substr(blank + 1))});
        }
        at = end + 1;
    }
    return out;
}

} // namespace talvinor::figures
