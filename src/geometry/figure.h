// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/diagnostic.h"
#include "geometry/plane.h"
#include "geometry/style.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvinor::geometry {

// What an object of the figure is.
enum class ObjectKind {
    Point,
    Line,
    Segment,
    Ray,
    Circle,
    Arc, // also the result of "N: marque de l'angle PQR (rayon e)"
    Polygon,
    Frame,
    Number,
    Transformation,
};

// One piece of a label text: plain UTF-8 text, or an angle PQR to be written with a hat over Q.
struct LabelRun {
    enum class Kind { Text, Hat };
    Kind kind = Kind::Text;
    std::string text;         // Text: the characters, \val already resolved (decimal comma)
    std::string hatPoints[3]; // Hat: the three point names P, Q, R
};

// An object as the control draws it. Geometry fields are meaningful for the kind only, and only
// when defined; they are never NaN or infinite.
struct DrawItem {
    ObjectKind kind = ObjectKind::Point;
    std::string name; // name or notation ("(AB)", "[A'B']")
    bool defined = false;
    Style style;
    // Point: p1. Line: the line through p1 and p2. Segment: [p1 p2]. Ray: from p1 through p2.
    // Frame: the rectangle of diagonal p1 p2.
    Vec2 p1;
    Vec2 p2;
    // Circle and Arc: centre and radius; an arc runs counter-clockwise from startAngle over
    // sweep (radians, 0 <= sweep < 2 pi; a circle has sweep 2 pi).
    Vec2 centre;
    double radius = 0;
    double startAngle = 0;
    double sweep = 0;
    std::vector<Vec2> vertices; // Polygon, in order
    std::optional<Rect> clip;   // "Dessins limités au cadre F": the frame's rectangle
    // "A la place de X, afficher:" text, resolved; absent when the name itself is shown.
    std::optional<std::vector<LabelRun>> label;
    bool addedByPupil = false; // defined through add() rather than by the loaded text
};

// How a free point is held.
enum class FreeConstraint { Plane, Frame, Segment, Circle, Arc };

struct FreePoint {
    std::string name;
    FreeConstraint constraint = FreeConstraint::Plane;
    bool movable = true; // false when blocked ("Objets libres bloqués") or glued to a point
    bool defined = true;
    Vec2 position;
    // Everywhere the point can go under its constraint, as it stands now (its current place for
    // a point free in the plane), so the view can show every reachable place.
    Rect reach;
};

// "Position de Roxy" and the framing lock.
struct ViewSettings {
    double xmin = -5;
    double xmax = 5;
    double ymax = 5;
    bool framingLocked = false; // "Changement de cadrage interdit"
};

// The access lists a figure declares; each list adds up over repeated lines.
struct AccessLists {
    std::vector<std::string> protectedObjects;  // "Objets protégés"
    std::vector<std::string> limitedRecall;     // "Objets protégés à rappel limité"
    std::vector<std::string> accessForbidden;   // "Objets d'accès interdit"
    std::vector<std::string> blockedFreePoints; // "Objets libres bloqués"
    std::vector<std::string> forbiddenOptions;  // "Options interdites", chains as written
};

class FigureModel;

// One figure: its text, its objects and their values. Not thread-safe; one caller at a time.
// A moved-from figure may only be assigned to or destroyed.
class Figure {
public:
    Figure();
    ~Figure();
    Figure(const Figure& other);
    Figure& operator=(const Figure& other);
    Figure(Figure&&) noexcept;
    Figure& operator=(Figure&&) noexcept;

    // recharger_texte: rebuilds the figure from a whole text (lines joined by CR LF or CR).
    // Everything readable is loaded; each unreadable line is reported and skipped.
    std::vector<Diagnostic> load(std::string_view text);

    // ajouter_texte: applies lines joined by CR or CR LF, in order. The call is all or nothing:
    // when one line is bad, none of the call's lines stays and that line is reported (its line
    // number counts within the call).
    std::optional<Diagnostic> add(std::string_view lines);

    // texte_actuel: the whole current text, CR LF line ends; load(text()) gives the same figure.
    std::string text() const;

    // resultat_test: 0 when the statement holds, 1 when it does not (an object it names is
    // unknown or undefined included), 2 when it cannot be read. *why, when given, tells why
    // for 2 and for an unknown object. Points and lines are equal within 1e-6 (units of Roxy);
    // lines are orthogonal when the cosine of their angle is within 1e-6 of 0.
    int test(std::string_view statement, Diagnostic* why = nullptr) const;

    // valeur_reelle: the current value of a named number; nullopt when unknown or undefined.
    std::optional<double> value(std::string_view name) const;

    // Drawing: every drawable object (points, lines, segments, rays, circles, arcs, polygons,
    // frames) in the order text() writes their definitions (the order they came in, an object
    // redefined on later ones moving after them), hidden ones included (style.hidden), undefined
    // ones included with defined = false. Objects private to an applied macro are left out.
    std::vector<DrawItem> drawItems() const;
    // One object by name or notation ("(OM)" also names the line through O and M when no
    // object of that name exists); nullopt when there is none.
    std::optional<DrawItem> item(std::string_view nameOrNotation) const;
    std::optional<ObjectKind> kindOf(std::string_view nameOrNotation) const;

    ViewSettings view() const;

    // Dragging. The free points in the order of drawItems().
    std::vector<FreePoint> freePoints() const;
    std::optional<FreePoint> freePoint(std::string_view name) const;
    // Moves a movable free point to the place its constraint allows nearest to (x, y) and
    // re-evaluates what depends on it. A coordinate beyond ±1e9 is taken at that bound, so the
    // point lands on a finite place whose parameters the figure's text carries exactly. False
    // when the point is unknown, not free or not movable, or when x or y is not a finite number.
    bool moveFreePoint(std::string_view name, double x, double y);
    // The memorised position Cm0 (key R): puts every listed free point back. False when the
    // figure declares none, or no values for it.
    bool restoreMemorised();

    // Construction tools.
    const AccessLists& access() const;
    // True when the option chain ("2-1-9-2") or a shorter chain above it is forbidden.
    bool optionForbidden(std::string_view chain) const;
    // Whether a pupil may give this name to a new object: letters, digits and primes only, a
    // letter first, at most maxNameLength bytes, not already a name or notation of the figure
    // nor predefined nor that of the memorised position Cm0, nor made of names already there
    // written together ("AB" beside A, B).
    bool isValidNewName(std::string_view name) const;
    static constexpr std::size_t maxNameLength = 24;
    // Removes an object and everything built on it; a point merely glued to it is released.
    // Predefined objects cannot be removed. DrawItem::addedByPupil tells the pupil's objects.
    std::optional<Diagnostic> remove(std::string_view nameOrNotation);
    // Renames an object that has a name of its own (not a notation): every definition,
    // notation ("[AB]" becomes "[EB]") and directive that names it follows. The new name must
    // pass isValidNewName; refused, with nothing changed, if the text would not read back the
    // same.
    std::optional<Diagnostic> rename(std::string_view oldName, std::string_view newName);

    // Grows by one at every change of the figure, so a view knows when to redraw.
    std::uint64_t revision() const;

private:
    std::unique_ptr<FigureModel> model_;
};

} // namespace talvinor::geometry
