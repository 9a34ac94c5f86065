// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/expression.h"
#include "geometry/figure.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace talvinor::geometry {

// The value of an object, knowing nothing of how it was computed.
struct Value {
    bool defined = false;
    Vec2 p{}; // Point; first point of a line, segment or ray; lower-left corner of a frame
    Vec2 q{}; // second point of a line, segment or ray; upper-right corner of a frame
    Vec2 centre{};
    double radius = 0;
    double start = 0; // arc: start angle (radians)
    double sweep = 0; // arc: counter-clockwise extent (radians)
    double number = 0;
    std::array<double, 6> affine{}; // x' = a0 x + a1 y + a2, y' = a3 x + a4 y + a5
    std::vector<Vec2> vertices{};
};

// An object argument: a named object, or a notation through two points ("(PQ)", "[PQ]",
// "[PQ)") that names no object of its own.
struct Ref {
    enum class Notation { None, Line, Segment, Ray };
    int object = -1;
    int p = -1;
    int q = -1;
    Notation notation = Notation::None;
};

// Each statement form is one construction type; its arguments are object refs and expressions,
// declared beside its algorithm (construction_types.h).
enum class Form {
    Predefined,
    FixedPoint,           // exprs x y
    FreePlane,            // params x y
    FreeFrame,            // refs frame; params p q in 0..1
    FreeSegment,          // refs segment; param t in 0..1
    FreeCircle,           // refs circle; param: angle in radians, counter-clockwise from ox
    FreeArc,              // refs arc; param t in 0..1 from the arc's origin
    GivenPoint,           // inside a macro block only
    GivenReal,            // inside a macro block only
    LineIntersection,     // refs d1 d2
    CircleIntersection,   // refs c1 c2, k
    LineCircleOther,      // refs line circle R
    RayPoint,             // refs ray; exprs distance
    AxialImage,           // refs P d
    CentralImage,         // refs P O
    Translation,          // refs P; exprs vector
    Rotation,             // refs P O; exprs angle; degrees
    Homothety,            // refs P O; exprs ratio
    Similitude,           // refs P O; exprs angle ratio; degrees
    ProjectionAlong,      // refs P d dir
    OrthogonalProjection, // refs P d
    LineThrough,          // refs line notation
    SegmentThrough,       // refs segment notation
    RayThrough,           // refs ray notation
    ParallelLine,         // refs d P
    PerpendicularLine,    // refs d P
    Bisector,             // refs segment notation
    PointSymmetry,        // refs O
    LineImage,            // refs d T
    CircleCentrePoint,    // refs O P
    CircleDiameter,       // refs segment notation
    CircleRadius,         // refs O; exprs radius
    ArcCentre,            // refs P Q O
    FrameDiagonal,        // refs segment notation
    Polygon,              // refs vertices
    Number,               // exprs value
    GeometricAngle,       // refs P Q R
    VectorAngle,          // exprs u v; the last form
};
constexpr std::size_t kFormCount = static_cast<std::size_t>(Form::VectorAngle) + 1;

bool isFree(Form f);

struct Construction {
    Form form = Form::Predefined;
    std::vector<Ref> refs;
    std::vector<Expr> exprs;
    int k = 0;
    bool degrees = false; // the angle is followed by "(degré)"
};

struct Object {
    std::string name;
    ObjectKind kind = ObjectKind::Point;
    Construction cons;
    std::string source; // the definition line as read, leading blanks removed
    bool predefined = false;
    bool byPupil = false;
    bool alive = true;
    int macroOwner = -1; // private object of the macro applied by this object
    bool hasStyle = false;
    std::string styleSource; // the words after "particularités: "
    Style style;
    double params[2] = {0, 0};
    int glue = -1; // "Le point P doit coller au point Q": Q
    std::vector<int> deps;
    Value value;
};

// A list directive as it was written, line by line; the lists add up.
struct ListDirective {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> all;
};

struct Memorised {
    std::vector<std::string> names;
    std::vector<double> values;
    bool hasValues = false;
};

// The macro block "Début de [X]" … "Fin de [X]", kept verbatim and read for applying it.
struct MacroDef {
    std::string title;
    std::vector<std::string> rawLines; // every line of the block, the first and last included
    struct Given {
        std::string name;
        bool isReal = false;
    };
    std::vector<Given> givens;
    std::vector<std::string> constructions; // definition lines, in order
    std::string interface;                  // "rc1: marque de l'angle ASB (rayon ry)"
    std::string resultName;                 // "rc1"
};

struct Directives {
    std::string version = "2";
    ViewSettings view;
    bool hasView = false;
    std::optional<Memorised> cm0;
    std::vector<std::pair<std::string, std::vector<std::string>>> clips; // frame, objects
    bool degreesByDefault = false;
    ListDirective protectedObjects;
    ListDirective limitedRecall;
    ListDirective accessForbidden;
    ListDirective blocked;
    std::vector<int> glueOrder; // free points with a gluing line, in order of first gluing
    std::vector<std::pair<std::string, std::string>> labels;
    std::vector<std::vector<std::string>> optionLines;
    std::vector<std::string> commentLines;
    std::optional<MacroDef> macro;
};

class FigureModel {
public:
    FigureModel();

    std::vector<Object> objects;
    std::unordered_map<std::string, int> byName;
    Directives dir;
    AccessLists access;
    std::uint64_t revision = 0;

    // Topological order of the live objects; built on demand after a change of structure.
    const std::vector<int>& order() const;
    // The order definitions are written in: parents first, gluing left aside (a gluing line
    // comes after every definition). Objects are drawn and listed in it too, so a figure read
    // back from its text, whose objects come in that order, draws alike.
    const std::vector<int>& writingOrder() const;
    void structureChanged();

    // The live object of that exact name, or -1.
    int find(std::string_view name) const;
    // A name or a notation; "(BA)" finds "(AB)", "[BA]" finds "[AB]".
    int findNameOrNotation(std::string_view s) const;

    // While reading a text, values wait for the end: each line would otherwise re-evaluate the
    // whole figure.
    bool deferEvaluation = false;

    void evaluateAll();
    // Re-evaluates the object and everything downstream of it.
    void evaluateFrom(int object);
    void evaluateOne(int object);

    // True when `object` is `target` or depends on it, through any chain.
    bool dependsOn(int object, int target) const;
    // The live objects built on `object`, in topological order (itself excluded).
    const std::vector<int>& downstreamOf(int object) const;
    // The frame, segment, circle or arc a free point lies on; nullopt for a point of the plane.
    std::optional<Value> hostOf(const Object& o) const;

    void refreshAccess();
    bool isMovable(int object) const;

private:
    std::vector<int> topological(bool withGlue) const;
    mutable std::vector<int> order_;
    mutable bool orderValid_ = false;
    mutable std::vector<int> writing_;
    mutable bool writingValid_ = false;
    mutable std::unordered_map<int, std::vector<int>> downstream_;
};

// Splits a run of name characters into names of existing objects that satisfy `accept`,
// preferring the longest name first and backtracking; `count` < 0 means any number >= 1.
bool splitNames(std::string_view word, int count, const FigureModel& model,
                const std::unordered_map<std::string, int>* scope, bool (*accept)(const Object&),
                std::vector<int>& out);

int resolveName(std::string_view name, const FigureModel& model,
                const std::unordered_map<std::string, int>* scope);

// The one tolerance of equality of points, lines and numbers, in units of Roxy: two
// constructions of the same point agree to about 1e-12, a point 0.001 away is another point.
constexpr double kEqualityTolerance = 1e-6;
bool isLinear(ObjectKind k);
std::optional<std::pair<Vec2, Vec2>> lineOf(const Ref& r, const FigureModel& model);

} // namespace talvinor::geometry
