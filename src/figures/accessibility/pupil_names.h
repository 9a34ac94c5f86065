// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/figure.h"

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace talvinor::figures {

// A point of the figure that shows its name, and the name it shows.
struct SeenPoint {
    std::string key;
    QString shown;
    geometry::Vec2 at;
};

// A text the figure shows in place of a point, and where.
struct SeenText {
    std::string key;
    QString words;
    geometry::Vec2 at;
};

// The names a pupil gives the lines, segments, rays, circles, arcs and polygons the figure
// draws, with their kind, in French: built only from what the figure shows, never from the
// names it keeps for itself. A notation is written with the names of its points as shown; a
// point the pupil cannot see is replaced by a point name the figure writes on the same line
// (the « x » of [Ox)); a drawn piece of a named line is that line (« droite (d) »); an arc at a
// vertex between two named sides is the mark of that angle; a square corner at a named point
// is its right angle; a ray halfway between two named sides is their bisector. What stays
// unnamed only serves the drawing.
class PupilNames {
public:
    PupilNames(const geometry::Figure& figure, const std::vector<geometry::DrawItem>& items,
               std::vector<SeenPoint> points, std::vector<SeenText> texts);

    // The name of the drawn object of that key, or nothing when the pupil has none for it.
    std::optional<QString> of(const std::string& key) const;
    // A named line the figure does not draw -> the key of the drawn object it is seen as.
    const std::map<std::string, std::string>& seenAs() const { return seenAs_; }
    // Whether the text only names an object already named: « (d) » by the line, « x » by [Ox).
    bool repeatsAName(const SeenText& text) const;
    // A point that shows no name, by the named object it lies on (« point de la droite (d) »),
    // or nothing when it lies on none.
    std::optional<QString> pointOn(geometry::Vec2 at) const;

private:
    // A line, ray or segment the pupil can name, with its points' names as shown.
    struct NamedLine {
        std::string key;
        geometry::ObjectKind kind;
        geometry::Vec2 from;
        geometry::Vec2 through;
        QString first;
        QString second;
        QString name; // with its kind
        bool drawn;
    };
    struct NamedCurve {
        geometry::ObjectKind kind;
        const geometry::DrawItem* item;
        QString name;
    };

    std::optional<QString> shownName(const std::string& point) const;
    std::optional<QString> textOn(const geometry::DrawItem& line, const std::string& other);
    std::optional<NamedLine> lineByItsPoints(const geometry::DrawItem& item);
    std::optional<QString> pieceOfANamedLine(const geometry::DrawItem& item);
    std::optional<QString> angleMark(const geometry::DrawItem& arc) const;
    std::optional<QString> rightAngle(const geometry::DrawItem& polygon) const;
    std::optional<QString> bisector(const geometry::DrawItem& ray) const;
    // The name of the named side from the vertex through that place, or nothing.
    std::optional<QString> sideThrough(geometry::Vec2 vertex, geometry::Vec2 at) const;

    const geometry::Figure& figure_;
    std::vector<SeenPoint> points_;
    std::vector<SeenText> texts_;
    std::vector<NamedLine> lines_;
    std::vector<NamedCurve> curves_;
    std::map<std::string, QString> names_;
    std::map<std::string, std::string> seenAs_;
    std::set<std::string> textsUsed_;
    std::set<QString> curveNames_;
};

} // namespace talvinor::figures
