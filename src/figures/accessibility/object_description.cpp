// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/accessibility/object_description.h"

#include "figures/accessibility/plane_math.h"
#include "figures/accessibility/spoken_words.h"

#include <QStringList>
#include <map>

namespace talvinor::figures {

namespace {

using geometry::DrawItem;
using geometry::ObjectKind;
using geometry::Vec2;

// Slopes this flat, or this steep, are the grid's own directions.
constexpr double straight = 1e-6;

// Builds the sentence for one object by comparing it with the others the figure shows. Distances
// are compared with the tolerance in the figure's units, and cm_ only serves to word them. It
// keeps a reference to the objects and pointers to the items, so it must not outlive either;
// describe() makes one for each call.
class Describer {
public:
    Describer(const FigureObjects& objects, const std::vector<DrawItem>& items, double tolerance)
        : objects_(objects), tolerance_(tolerance), cm_(objects.cmPerUnit) {
        for (const DrawItem& item : items)
            items_.emplace(item.name, &item);
    }

    const DrawItem* itemOf(const FigureObject& object) const {
        // Null for an object without a drawn item and for one whose item is undefined, so callers
        // never read the coordinates of something that has no place now.
        const auto at = items_.find(object.key);
        return at == items_.end() || !at->second->defined ? nullptr : at->second;
    }

    // The named points standing at that place, or the place itself.
    QString pointAt(Vec2 at) const {
        // The first match in the figure's order is the one returned when several named points
        // stand within the tolerance.
        for (const FigureObject& o : objects_.objects) {
            const auto letter = pointLetter(o.name);
            const DrawItem* item = itemOf(o);
            if (letter && item && length(minus(item->p1, at)) <= tolerance_)
                return *letter;
        }
        return place(at, cm_);
    }

    // The named points lying on the object, but for those given.
    QStringList pointsOn(const DrawItem& on, const QStringList& but = {}) const {
        QStringList out;
        for (const FigureObject& o : objects_.objects) {
            const auto letter = pointLetter(o.name);
            const DrawItem* item = itemOf(o);
            if (!letter || !item || item == &on || but.contains(*letter))
                continue;
            // An object that has no distance to the point is left out, not taken as touching it.
            const auto d = distanceTo(on, item->p1);
            if (d && *d <= tolerance_)
                out << *letter;
        }
        return out;
    }

    // Sorts the other objects into three groups: those the point lies on, the named points at a
    // distance, and the lines at a distance. Texts are skipped, as they have no place in these
    // relations.
    QString point(const FigureObject& object, const DrawItem& item) const {
        QStringList on;
        QStringList points;
        QStringList lines;
        for (const FigureObject& o : objects_.objects) {
            const DrawItem* other = itemOf(o);
            if (o.text || !other || other == &item)
                continue;
            const auto d = distanceTo(*other, item.p1);
            if (!d)
                continue;
            // Tested first, so an object the point lies on is not also given with a distance near
            // zero. A named point standing at the same place is listed here too.
            if (*d <= tolerance_) {
                on << withArticle(o.name);
                continue;
            }
            // A circle the point is not on is left unsaid, and so is a point without a letter.
            if (const auto letter = pointLetter(o.name))
                points << QStringLiteral(u"à %1 de %2").arg(centimetres(*d, cm_), *letter);
            else if (other->kind != ObjectKind::Point && other->kind != ObjectKind::Circle)
                lines
                    << QStringLiteral(u"à %1 de %2").arg(centimetres(*d, cm_), withArticle(o.name));
        }
        QStringList parts{object.name + QStringLiteral(u"\u00A0: ") + place(item.p1, cm_)};
        if (!on.isEmpty())
            parts << QStringLiteral("sur ") + on.join(QStringLiteral(", "));
        if (!points.isEmpty())
            parts << points.join(QStringLiteral(", "));
        if (!lines.isEmpty())
            parts << lines.join(QStringLiteral(", "));
        // Commas already separate the items inside a group, so semicolons keep the groups apart.
        return parts.join(QStringLiteral(" ; "));
    }

    static QString direction(const DrawItem& item) {
        const Vec2 d = minus(item.p2, item.p1);
        const double l = length(d);
        // The limit grows with the length: over 10 units, a drift of 0.00001 still counts as
        // vertical. Without the test on l, two coinciding points would pass and be called
        // vertical.
        if (l > 0.0 && std::abs(d.x) <= straight * l)
            return QStringLiteral("verticale");
        if (l > 0.0 && std::abs(d.y) <= straight * l)
            return QStringLiteral("horizontale");
        return {};
    }

    static QString through(const QStringList& points) {
        return QStringLiteral("passe par ") + points.join(QStringLiteral(" et "));
    }

    QString line(const FigureObject& object, const DrawItem& item) const {
        QStringList parts;
        if (const QString d = direction(item); !d.isEmpty())
            parts << d;
        // Two points are enough to fix a line, so any further ones are not said.
        QStringList points = pointsOn(item).mid(0, 2);
        // A horizontal or vertical line makes do with the named points it has, even none. A
        // slanted one with fewer than two drops what it found and uses both its defining places,
        // so the sentence always has something after the colon.
        if (points.size() < 2 && parts.isEmpty()) {
            // Two places of its own where two named points are missing.
            points = {pointAt(item.p1), pointAt(item.p2)};
        }
        if (!points.isEmpty())
            parts << through(points);
        return object.name + QStringLiteral(u"\u00A0: ") + parts.join(QStringLiteral(", "));
    }

    QString segment(const FigureObject& object, const DrawItem& item) const {
        return object.name + QStringLiteral(u"\u00A0: de %1 à %2, longueur %3")
                                 .arg(pointAt(item.p1), pointAt(item.p2),
                                      centimetres(length(minus(item.p2, item.p1)), cm_));
    }

    QString ray(const FigureObject& object, const DrawItem& item) const {
        const QString origin = pointAt(item.p1);
        QStringList parts{QStringLiteral("origine ") + origin};
        // The origin is excluded because it has just been said, and one more point is enough to
        // show which way the ray goes.
        QStringList points = pointsOn(item, {origin}).mid(0, 1);
        const QString d = direction(item);
        // Only a slanted ray without a second named point falls back on its other defining place.
        if (points.isEmpty() && d.isEmpty())
            points << pointAt(item.p2);
        if (!points.isEmpty())
            parts << through(points);
        if (!d.isEmpty())
            parts << d;
        return object.name + QStringLiteral(u"\u00A0: ") + parts.join(QStringLiteral(", "));
    }

    QString circle(const FigureObject& object, const DrawItem& item) const {
        return object.name + QStringLiteral(u"\u00A0: centre %1, rayon %2")
                                 .arg(pointAt(item.centre), centimetres(item.radius, cm_));
    }

private:
    const FigureObjects& objects_;
    double tolerance_;
    double cm_;
    std::map<std::string, const DrawItem*> items_;
};

} // namespace

QString describe(const FigureObject& object, const FigureObjects& objects,
                 const std::vector<DrawItem>& items, double tolerance) {
    const Describer d(objects, items, tolerance);
    // A text's name is already all it says, so it is not looked up among the items and is returned
    // as it stands.
    const DrawItem* item = object.text ? nullptr : d.itemOf(object);
    if (!item)
        return object.name;
    switch (item->kind) {
    case ObjectKind::Point:
        return d.point(object, *item);
    case ObjectKind::Line:
        return d.line(object, *item);
    case ObjectKind::Segment:
        return d.segment(object, *item);
    case ObjectKind::Ray:
        return d.ray(object, *item);
    case ObjectKind::Circle:
        return d.circle(object, *item);
    // Kinds without a sentence of their own, such as arcs and polygons, are given by name alone.
    default:
        return object.name;
    }
}

QString describeAll(const FigureObjects& objects) {
    QStringList names;
    for (const FigureObject& o : objects.objects)
        names << o.name;
    // Without this case an empty figure would be read as a list with nothing in it.
    if (names.isEmpty())
        return QStringLiteral("La figure est vide.");
    return QStringLiteral(u"La figure montre\u00A0: ") + names.join(QStringLiteral(", ")) + u'.';
}

} // namespace talvinor::figures
