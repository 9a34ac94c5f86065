// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/definition_reader.h"

#include "geometry/expression_reader.h"
#include "geometry/free_point.h"
#include "geometry/line_cursor.h"
#include "geometry/memorised.h"
#include "geometry/statement_reader.h"
#include "geometry/text_util.h"

#include <algorithm>
#include <cmath>

namespace talvinor::geometry {

namespace {

bool isPointObj(const Object& o) {
    return o.kind == ObjectKind::Point;
}

// Reads the parts of a definition; every name goes through the scope of a macro when given.
class DefinitionReader {
public:
    DefinitionReader(LineCursor& c, const FigureModel& m, const Scope* scope, bool inMacro)
        : c_(c), m_(m), scope_(scope), inMacro_(inMacro) {}

    // definition := forms of the statement table, after "N "
    bool read(Definition& d) {
        Construction& k = d.cons;
        d.kind = ObjectKind::Point;
        if (c_.eat("point de coordonnées (")) {
            k.form = Form::FixedPoint;
            k.exprs.resize(2);
            return scalar(k.exprs[0]) && blanksThen(",") && scalar(k.exprs[1]) && blanksThen(")") &&
                   c_.expect(" dans le repère Roxy");
        }
        if (c_.eat("point libre")) {
            k.refs.resize(1);
            if (c_.atEnd()) {
                k.form = Form::FreePlane;
                k.refs.clear();
                return true;
            }
            if (c_.eat(" dans le cadre ")) {
                k.form = Form::FreeFrame;
                return named(k.refs[0], ObjectKind::Frame, "cadre");
            }
            if (c_.eat(" sur le segment ")) {
                k.form = Form::FreeSegment;
                return segmentEnds(k.refs[0]);
            }
            if (c_.eat(" sur le cercle ")) {
                k.form = Form::FreeCircle;
                return named(k.refs[0], ObjectKind::Circle, "cercle");
            }
            if (c_.eat(" sur l'arc ")) {
                k.form = Form::FreeArc;
                return named(k.refs[0], ObjectKind::Arc, "arc");
            }
            return c_.fail("forme de point libre inconnue");
        }
        if (c_.eat("point donné") || c_.startsWith("réel donné")) {
            if (c_.eat("réel donné"))
                d.kind = ObjectKind::Number;
            if (!inMacro_)
                return c_.fail("objet donné hors d'une macro");
            k.form = d.kind == ObjectKind::Number ? Form::GivenReal : Form::GivenPoint;
            return true;
        }
        if (c_.eat("point d'intersection des droites ")) {
            k.form = Form::LineIntersection;
            k.refs.resize(2);
            return line(k.refs[0]) && c_.expect(" et ") && line(k.refs[1]);
        }
        if (c_.eat("point d'intersection de la droite ")) {
            k.form = Form::LineCircleOther;
            k.refs.resize(3);
            return line(k.refs[0]) && c_.expect(" et du cercle ") &&
                   named(k.refs[1], ObjectKind::Circle, "cercle") && c_.expect(" autre que ") &&
                   point(k.refs[2]);
        }
        if (c_.eat("point d'intersection ")) {
            k.form = Form::CircleIntersection;
            k.refs.resize(2);
            if (c_.eat("1"))
                k.k = 1;
            else if (c_.eat("2"))
                k.k = 2;
            else
                return c_.fail("« 1 » ou « 2 » attendu");
            return c_.expect(" des cercles ") && named(k.refs[0], ObjectKind::Circle, "cercle") &&
                   c_.expect(" et ") && named(k.refs[1], ObjectKind::Circle, "cercle");
        }
        if (c_.eat("sur demi-droite ")) {
            k.form = Form::RayPoint;
            k.refs.resize(1);
            k.exprs.resize(1);
            return rayEnds(k.refs[0]) && c_.expect(", distance à l'origine ") &&
                   scalar(k.exprs[0]) && suffix(k);
        }
        if (c_.eat("image de la droite ")) {
            d.kind = ObjectKind::Line;
            k.form = Form::LineImage;
            k.refs.resize(2);
            return line(k.refs[0]) && c_.expect(" par la transformation ") &&
                   named(k.refs[1], ObjectKind::Transformation, "transformation");
        }
        if (c_.eat("image de ")) {
            k.refs.resize(2);
            if (!point(k.refs[0]))
                return false;
            if (c_.eat(" par la symétrie d'axe ")) {
                k.form = Form::AxialImage;
                return line(k.refs[1]);
            }
            if (c_.eat(" par la symétrie de centre ")) {
                k.form = Form::CentralImage;
                return point(k.refs[1]);
            }
            if (c_.eat(" par la translation de vecteur ")) {
                k.form = Form::Translation;
                k.refs.resize(1);
                k.exprs.resize(1);
                return vector(k.exprs[0]) && suffix(k);
            }
            if (c_.eat(" par la rotation de centre ")) {
                k.form = Form::Rotation;
                k.exprs.resize(1);
                return point(k.refs[1]) && c_.expect(" et d'angle ") && scalar(k.exprs[0]) &&
                       suffix(k);
            }
            if (c_.eat(" par l'homothétie de centre ")) {
                k.form = Form::Homothety;
                k.exprs.resize(1);
                return point(k.refs[1]) && c_.expect(" et de rapport ") && scalar(k.exprs[0]);
            }
            if (c_.eat(" dans la similitude (centre ")) {
                k.form = Form::Similitude;
                k.exprs.resize(2);
                return point(k.refs[1]) && c_.expect(" angle ") && scalar(k.exprs[0]) &&
                       suffix(k) && c_.expect(" rapport ") && scalar(k.exprs[1]) && blanksThen(")");
            }
            return c_.fail("transformation inconnue");
        }
        if (c_.eat("projeté orthogonal de ")) {
            k.form = Form::OrthogonalProjection;
            k.refs.resize(2);
            return point(k.refs[0]) && c_.expect(" sur ") && line(k.refs[1]);
        }
        if (c_.eat("projeté de ")) {
            k.form = Form::ProjectionAlong;
            k.refs.resize(3);
            return point(k.refs[0]) && c_.expect(" sur ") && line(k.refs[1]) &&
                   c_.expect(" parallèlement à ") && line(k.refs[2]);
        }
        if (c_.eat("droite parallèle à ") || c_.startsWith("droite perpendiculaire à ")) {
            bool perpendicular = c_.eat("droite perpendiculaire à ");
            d.kind = ObjectKind::Line;
            k.form = perpendicular ? Form::PerpendicularLine : Form::ParallelLine;
            k.refs.resize(2);
            return line(k.refs[0]) && c_.expect(" passant par ") && point(k.refs[1]);
        }
        if (c_.eat("droite ")) {
            d.kind = ObjectKind::Line;
            k.form = Form::LineThrough;
            k.refs.resize(1);
            return notationEnds(k.refs[0], '(', ")");
        }
        if (c_.eat("médiatrice du segment ")) {
            d.kind = ObjectKind::Line;
            k.form = Form::Bisector;
            k.refs.resize(1);
            return segmentEnds(k.refs[0]);
        }
        if (c_.eat("symétrie de centre ")) {
            d.kind = ObjectKind::Transformation;
            k.form = Form::PointSymmetry;
            k.refs.resize(1);
            return point(k.refs[0]);
        }
        if (c_.eat("cercle de centre ")) {
            d.kind = ObjectKind::Circle;
            k.refs.resize(2);
            if (!point(k.refs[0]))
                return false;
            if (c_.eat(" passant par ")) {
                k.form = Form::CircleCentrePoint;
                return point(k.refs[1]);
            }
            if (c_.eat(" et de rayon ")) {
                k.form = Form::CircleRadius;
                k.refs.resize(1);
                k.exprs.resize(1);
                return scalar(k.exprs[0]) && suffix(k);
            }
            return c_.fail("« passant par » ou « et de rayon » attendu");
        }
        if (c_.eat("cercle de diamètre ")) {
            d.kind = ObjectKind::Circle;
            k.form = Form::CircleDiameter;
            k.refs.resize(1);
            return segmentEnds(k.refs[0]);
        }
        if (c_.eat("arc d'origine ")) {
            d.kind = ObjectKind::Arc;
            k.form = Form::ArcCentre;
            k.refs.resize(3);
            return point(k.refs[0]) && c_.expect(" et d'extrémité ") && point(k.refs[1]) &&
                   c_.expect(" sur un cercle de centre ") && point(k.refs[2]);
        }
        if (c_.eat("cadre de diagonale ")) {
            d.kind = ObjectKind::Frame;
            k.form = Form::FrameDiagonal;
            k.refs.resize(1);
            return segmentEnds(k.refs[0]);
        }
        if (c_.eat("polygone ")) {
            d.kind = ObjectKind::Polygon;
            k.form = Form::Polygon;
            return points(-1, k.refs);
        }
        if (c_.eat("mesure de l'angle géométrique ")) {
            d.kind = ObjectKind::Number;
            k.form = Form::GeometricAngle;
            return points(3, k.refs) && c_.expect(" en degré");
        }
        if (c_.eat("mesure de l'angle de vecteurs (")) {
            d.kind = ObjectKind::Number;
            k.form = Form::VectorAngle;
            k.exprs.resize(2);
            return vector(k.exprs[0]) && blanksThen(",") && vector(k.exprs[1]) && blanksThen(")") &&
                   c_.expect(" en degré");
        }
        return c_.fail("forme de définition inconnue");
    }

    // "= e" with its optional unit
    bool number(Definition& d) {
        d.kind = ObjectKind::Number;
        d.cons.form = Form::Number;
        d.cons.exprs.resize(1);
        return scalar(d.cons.exprs[0]) && suffix(d.cons);
    }

    // An unnamed line, segment or ray: "Droite (PQ)", "Segment [PQ]", "Demi-droite [PQ)".
    bool unnamed(Definition& d, ObjectKind kind) {
        d.kind = kind;
        d.cons.refs.resize(1);
        std::size_t start = c_.pos;
        char open = kind == ObjectKind::Line ? '(' : '[';
        std::string_view close = kind == ObjectKind::Segment ? "]" : ")";
        d.cons.form = kind == ObjectKind::Line      ? Form::LineThrough
                      : kind == ObjectKind::Segment ? Form::SegmentThrough
                                                    : Form::RayThrough;
        if (!notationEnds(d.cons.refs[0], open, close))
            return false;
        d.name = std::string(c_.line.substr(start, c_.pos - start));
        return true;
    }

private:
    bool blanksThen(std::string_view lit) {
        c_.skipBlanks();
        return c_.expect(lit);
    }

    bool scalar(Expr& e) { return typed(e, ExprType::Scalar, "nombre attendu, pas un vecteur"); }
    bool vector(Expr& e) { return typed(e, ExprType::Vector, "vecteur attendu, pas un nombre"); }

    // An expression that must be of the given type, the message pointing at its start.
    bool typed(Expr& e, ExprType want, const char* otherwise) {
        c_.skipBlanks();
        std::size_t start = c_.pos;
        if (!readExpression(c_, m_, scope_, e))
            return false;
        if (e.type() != want)
            return c_.failAt(start, otherwise);
        return true;
    }

    // " (unité de longueur Uoxy)", " (unité Uoxy)" or " (degré)", when one follows.
    bool suffix(Construction& k) {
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

    int object(std::string_view w) const { return resolveName(w, m_, scope_); }

    // A name standing for an object whose kind `fits`; the messages say which step failed.
    template <class Fits>
    bool nameOf(Ref& r, Fits fits, std::string_view missing, std::string_view unknown,
                std::string_view other) {
        std::size_t start = c_.pos;
        std::string_view w = c_.word();
        if (w.empty())
            return c_.fail(std::string(missing));
        r.object = object(w);
        if (r.object < 0)
            return c_.failAt(start, std::string(unknown));
        if (!fits(m_.objects[static_cast<std::size_t>(r.object)].kind))
            return c_.failAt(start, std::string(other));
        return true;
    }

    bool point(Ref& r) {
        return nameOf(
            r, [](ObjectKind k) { return k == ObjectKind::Point; }, "nom de point attendu",
            "point inconnu", "ce n'est pas un point");
    }

    bool points(int count, std::vector<Ref>& refs) {
        std::size_t start = c_.pos;
        std::string_view w = c_.word();
        std::vector<int> found;
        if (w.empty())
            return c_.fail("noms de points attendus");
        if (!splitNames(w, count, m_, scope_, isPointObj, found))
            return c_.failAt(start, count < 0
                                        ? "suite de points inconnue"
                                        : "il faut " + std::to_string(count) + " noms de points");
        for (int i : found) {
            Ref r;
            r.object = i;
            refs.push_back(r);
        }
        return true;
    }

    bool named(Ref& r, ObjectKind kind, std::string_view what) {
        const std::string missing = "nom de " + std::string(what) + " attendu";
        const std::string other = "ce n'est pas un " + std::string(what);
        return nameOf(
            r, [kind](ObjectKind k) { return k == kind; }, missing, "objet inconnu", other);
    }

    // "open PQ close": two point names in the order written; also names the object of that
    // notation when one exists.
    bool notationEnds(Ref& r, char open, std::string_view close) {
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

    bool segmentEnds(Ref& r) { return notationEnds(r, '[', "]"); }
    bool rayEnds(Ref& r) { return notationEnds(r, '[', ")"); }

    // d: a name of a line, segment or ray, or a notation "(PQ)", "[PQ]", "[PQ)"
    bool line(Ref& r) {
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

    LineCursor& c_;
    const FigureModel& m_;
    const Scope* scope_;
    bool inMacro_;
};

std::vector<int> dependenciesOf(const Construction& k) {
    std::vector<int> deps;
    for (const Ref& r : k.refs) {
        for (int i : {r.object, r.p, r.q})
            if (i >= 0)
                deps.push_back(i);
    }
    for (const Expr& e : k.exprs)
        e.collectObjects(deps);
    std::sort(deps.begin(), deps.end());
    deps.erase(std::unique(deps.begin(), deps.end()), deps.end());
    return deps;
}

// Whether a clipping line draws inside the frame of that name.
bool clipsInside(const FigureModel& m, std::string_view frame) {
    return std::any_of(m.dir.clips.begin(), m.dir.clips.end(),
                       [&](const auto& clip) { return clip.first == frame; });
}

bool hasDependents(const FigureModel& m, int index) {
    for (const Object& o : m.objects)
        if (o.alive && std::find(o.deps.begin(), o.deps.end(), index) != o.deps.end())
            return true;
    return false;
}

} // namespace

bool readDefinition(LineCursor& c, const FigureModel& model, const Scope* scope, bool inMacro,
                    Definition& out) {
    return DefinitionReader(c, model, scope, inMacro).read(out);
}

bool readNumberDefinition(LineCursor& c, const FigureModel& model, Definition& out) {
    return DefinitionReader(c, model, nullptr, false).number(out);
}

bool readUnnamed(LineCursor& c, const FigureModel& model, ObjectKind kind, Definition& out) {
    return DefinitionReader(c, model, nullptr, false).unnamed(out, kind);
}

// Applies a definition under the replacement rule. Returns the object's index, or fails
// (cycle, reserved name, a change of kind under dependents) leaving the model as it was.
std::optional<int> define(FigureModel& m, Definition d, std::string source, bool byPupil,
                          LineCursor& c) {
    if (d.name == kMemorisedName) {
        c.failAt(0, "« Cm0 » est le nom de la position mémorisée");
        return std::nullopt;
    }
    int existing = m.find(d.name);
    std::vector<int> deps = dependenciesOf(d.cons);
    if (existing >= 0) {
        Object& o = m.objects[static_cast<std::size_t>(existing)];
        if (o.predefined) {
            c.failAt(0, "nom réservé");
            return std::nullopt;
        }
        for (int dep : deps) {
            if (m.dependsOn(dep, existing)) {
                c.failAt(0, "définition circulaire de " + d.name);
                return std::nullopt;
            }
        }
        if (o.kind != d.kind && hasDependents(m, existing)) {
            c.failAt(0, "d'autres objets dépendent de " + d.name + ", qui changerait de nature");
            return std::nullopt;
        }
        if (o.kind != d.kind && clipsInside(m, d.name)) {
            c.failAt(0, "« Dessins limités au cadre " + d.name + " » demande que " + d.name +
                            " reste un cadre");
            return std::nullopt;
        }
        bool wasFree = isFree(o.cons.form);
        Form oldForm = o.cons.form;
        // The memorised values of a point that stops being free, or changes its number of
        // parameters, no longer fit it.
        if (wasFree &&
            (!isFree(d.cons.form) || parameterCount(d.cons.form) != parameterCount(oldForm)))
            forgetMemorised(m, o.name);
        o.kind = d.kind;
        o.cons = std::move(d.cons);
        o.source = std::move(source);
        o.byPupil = byPupil;
        if (!isFree(o.cons.form)) {
            o.glue = -1;
        } else if (!wasFree || oldForm != o.cons.form) {
            defaultParams(o.cons.form, o.params);
        }
        if (o.glue >= 0)
            deps.push_back(o.glue);
        o.deps = std::move(deps);
        m.structureChanged();
        return existing;
    }
    if (m.objects.size() >= kMaxObjects) {
        c.failAt(0, "trop d'objets dans la figure");
        return std::nullopt;
    }
    Object o;
    o.name = std::move(d.name);
    o.kind = d.kind;
    o.cons = std::move(d.cons);
    o.source = std::move(source);
    o.byPupil = byPupil;
    o.deps = std::move(deps);
    if (isFree(o.cons.form))
        defaultParams(o.cons.form, o.params);
    int index = static_cast<int>(m.objects.size());
    m.byName[o.name] = index;
    m.objects.push_back(std::move(o));
    m.structureChanged();
    return index;
}

bool atLineEnd(LineCursor& c) {
    c.skipBlanks();
    if (!trim(c.rest()).empty())
        return c.fail("fin de ligne attendue");
    return true;
}

} // namespace talvinor::geometry
