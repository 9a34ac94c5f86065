#include "geometry/statement_reader.h"

#include "geometry/expression_reader.h"
#include "geometry/free_point.h"
#include "geometry/line_cursor.h"
#include "geometry/text_util.h"

#include <algorithm>
#include <cmath>

namespace talvinor::geometry {

namespace {

using Scope = std::unordered_map<std::string, int>;

bool isPointObj(const Object& o) {
    return o.kind == ObjectKind::Point;
}

// A definition read from a line, not yet applied.
struct Definition {
    std::string name;
    ObjectKind kind = ObjectKind::Point;
    Construction cons;
};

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
                k.degrees = m_.dir.degreesByDefault;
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
                k.degrees = m_.dir.degreesByDefault;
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

    bool scalar(Expr& e) {
        c_.skipBlanks();
        std::size_t start = c_.pos;
        if (!readExpression(c_, m_, scope_, e))
            return false;
        if (e.type() != ExprType::Scalar)
            return c_.failAt(start, "nombre attendu, pas un vecteur");
        return true;
    }

    bool vector(Expr& e) {
        c_.skipBlanks();
        std::size_t start = c_.pos;
        if (!readExpression(c_, m_, scope_, e))
            return false;
        if (e.type() != ExprType::Vector)
            return c_.failAt(start, "vecteur attendu, pas un nombre");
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

    bool point(Ref& r) {
        std::size_t start = c_.pos;
        std::string_view w = c_.word();
        if (w.empty())
            return c_.fail("nom de point attendu");
        r.object = object(w);
        if (r.object < 0)
            return c_.failAt(start, "point inconnu");
        if (m_.objects[static_cast<std::size_t>(r.object)].kind != ObjectKind::Point)
            return c_.failAt(start, "ce n'est pas un point");
        return true;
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

    bool named(Ref& r, ObjectKind kind, const char* what) {
        std::size_t start = c_.pos;
        std::string_view w = c_.word();
        if (w.empty())
            return c_.fail(std::string("nom de ") + what + " attendu");
        r.object = object(w);
        if (r.object < 0)
            return c_.failAt(start, "objet inconnu");
        if (m_.objects[static_cast<std::size_t>(r.object)].kind != kind)
            return c_.failAt(start, std::string("ce n'est pas un ") + what);
        return true;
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
        std::string_view w = c_.word();
        if (w.empty())
            return c_.fail("droite attendue");
        r.object = object(w);
        if (r.object < 0)
            return c_.failAt(start, "droite inconnue");
        if (!isLinear(m_.objects[static_cast<std::size_t>(r.object)].kind))
            return c_.failAt(start, "ce n'est pas une droite");
        return true;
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

bool hasDependents(const FigureModel& m, int index) {
    for (const Object& o : m.objects)
        if (o.alive && std::find(o.deps.begin(), o.deps.end(), index) != o.deps.end())
            return true;
    return false;
}

// Applies a definition under the replacement rule. Returns the object's index, or fails
// (cycle, reserved name, a change of kind under dependents) leaving the model as it was.
std::optional<int> define(FigureModel& m, Definition d, std::string source, bool byPupil,
                          LineCursor& c) {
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
        bool wasFree = isFree(o.cons.form);
        Form oldForm = o.cons.form;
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

std::vector<std::string> splitList(std::string_view s) {
    std::vector<std::string> out;
    s = trim(s);
    if (s.empty())
        return out;
    while (true) {
        std::size_t comma = s.find(',');
        out.emplace_back(trim(s.substr(0, comma)));
        if (comma == std::string_view::npos)
            return out;
        s = s.substr(comma + 1);
    }
}

// L: names or notations separated by a comma and a blank.
bool readNameList(LineCursor& c, std::vector<std::string>& out) {
    out = splitList(c.rest());
    if (out.empty())
        return c.fail("liste de noms attendue");
    for (const std::string& n : out) {
        if (!isNameOrNotationSyntax(n)) {
            c.pos += c.rest().find(n);
            return c.fail("nom mal écrit dans la liste");
        }
    }
    c.pos = c.line.size();
    return true;
}

void addToList(ListDirective& d, const std::vector<std::string>& names) {
    std::vector<std::string> fresh;
    for (const std::string& n : names) {
        if (std::find(d.all.begin(), d.all.end(), n) == d.all.end() &&
            std::find(fresh.begin(), fresh.end(), n) == fresh.end())
            fresh.push_back(n);
    }
    if (fresh.empty())
        return;
    d.all.insert(d.all.end(), fresh.begin(), fresh.end());
    d.lines.push_back(std::move(fresh));
}

bool readNumberAt(LineCursor& c, double& out) {
    std::size_t start = c.pos;
    if (c.peek() == '-')
        ++c.pos;
    while (isDigit(c.peek()) || c.peek() == '.')
        ++c.pos;
    auto v = parseNumber(c.line.substr(start, c.pos - start));
    if (!v || std::abs(*v) > 1e9)
        return c.failAt(start, "nombre attendu");
    out = *v;
    return true;
}

bool atLineEnd(LineCursor& c) {
    c.skipBlanks();
    if (!trim(c.rest()).empty())
        return c.fail("fin de ligne attendue");
    return true;
}

// The macro block: givens, constructions, then the interface and its prompts.
std::optional<Diagnostic> macroBodyLine(FigureModel& m, std::string_view line, int lineNumber,
                                        ReadState& st) {
    std::string_view t = trim(line);
    if (t.starts_with("Fin de [") && t.ends_with("]") &&
        t.substr(8, t.size() - 9) == st.macro.title) {
        if (st.macro.interface.empty()) {
            // The block ends here all the same, and is left out.
            st.inMacro = false;
            st.macro = MacroDef{};
            LineCursor c(line, lineNumber);
            c.fail("macro sans description d'interface");
            return c.error;
        }
        st.inMacro = false;
        st.macro.rawLines.emplace_back(line);
        m.dir.macro = std::move(st.macro);
        st.macro = MacroDef{};
        return std::nullopt;
    }
    if (t.empty())
        return std::nullopt;
    if (st.afterInterface) {
        if (st.macro.interface.empty()) {
            std::size_t colon = t.find(':');
            if (colon == std::string_view::npos || !isNameSyntax(t.substr(0, colon))) {
                LineCursor c(line, lineNumber);
                c.fail("énoncé d'application de la macro attendu");
                return c.error;
            }
            st.macro.interface = std::string(t);
            st.macro.resultName = std::string(t.substr(0, colon));
        }
        return std::nullopt; // prompts and help lines
    }
    if (t == "Description de l'interface") {
        st.afterInterface = true;
        return std::nullopt;
    }
    std::size_t blank = t.find(' ');
    std::string_view name = t.substr(0, blank);
    std::string_view rest = blank == std::string_view::npos ? "" : t.substr(blank + 1);
    if (!isNameSyntax(name) || rest.empty()) {
        LineCursor c(line, lineNumber);
        c.fail("ligne de macro illisible");
        return c.error;
    }
    if (rest == "point donné" || rest == "réel donné") {
        st.macro.givens.push_back({std::string(name), rest == "réel donné"});
        return std::nullopt;
    }
    st.macro.constructions.emplace_back(t);
    return std::nullopt;
}

// A line of the macro block; kept verbatim only when it reads.
std::optional<Diagnostic> macroLine(FigureModel& m, std::string_view line, int lineNumber,
                                    ReadState& st) {
    std::string_view t = trim(line);
    bool closing = t.starts_with("Fin de [") && t.ends_with("]") &&
                   t.substr(8, t.size() - 9) == st.macro.title;
    auto d = macroBodyLine(m, line, lineNumber, st);
    if (!d && !closing)
        st.macro.rawLines.emplace_back(line);
    return d;
}

// Applies the macro through "N: interface words": the words must match the interface statement,
// its given names standing for the figure's points and for an expression.
bool applyMacro(FigureModel& m, LineCursor& c, std::string_view name, bool byPupil) {
    if (!m.dir.macro)
        return c.fail("aucune macro n'est définie");
    const MacroDef& mac = *m.dir.macro;
    std::string_view pattern = mac.interface;
    pattern = pattern.substr(pattern.find(':') + 1);
    if (pattern.starts_with(' '))
        pattern.remove_prefix(1);
    Scope givens;
    for (std::size_t i = 0; i < mac.givens.size(); ++i)
        givens[mac.givens[i].name] = static_cast<int>(i);
    Scope scope;
    std::vector<std::pair<std::string, Expr>> reals;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (isLetter(pattern[i])) {
            std::size_t j = i;
            while (j < pattern.size() && isNameChar(pattern[j]))
                ++j;
            std::string_view run = pattern.substr(i, j - i);
            // The run stands for given objects when it splits into their names.
            std::vector<std::string_view> parts;
            std::size_t at = 0;
            while (at < run.size()) {
                std::size_t best = 0;
                for (const auto& g : mac.givens)
                    if (run.substr(at).starts_with(g.name) && g.name.size() > best)
                        best = g.name.size();
                if (best == 0)
                    break;
                parts.push_back(run.substr(at, best));
                at += best;
            }
            if (at == run.size() && !parts.empty()) {
                const auto& first =
                    mac.givens[static_cast<std::size_t>(givens[std::string(parts[0])])];
                if (parts.size() == 1 && first.isReal) {
                    Expr e;
                    std::size_t start = c.pos;
                    if (!readExpression(c, m, nullptr, e))
                        return false;
                    if (e.type() != ExprType::Scalar)
                        return c.failAt(start, "nombre attendu, pas un vecteur");
                    reals.emplace_back(first.name, std::move(e));
                } else {
                    std::size_t start = c.pos;
                    std::string_view w = c.word();
                    std::vector<int> found;
                    if (!splitNames(w, static_cast<int>(parts.size()), m, nullptr, isPointObj,
                                    found))
                        return c.failAt(start, "il faut " + std::to_string(parts.size()) +
                                                   " noms de points");
                    for (std::size_t p = 0; p < parts.size(); ++p)
                        scope[std::string(parts[p])] = found[p];
                }
                i = j;
                continue;
            }
            if (!c.eat(run))
                return c.fail("« " + std::string(run) + " » attendu");
            i = j;
            continue;
        }
        if (c.peek() != pattern[i])
            return c.fail("« " + std::string(1, pattern[i]) + " » attendu");
        ++c.pos;
        ++i;
    }
    if (!atLineEnd(c))
        return false;
    for (const auto& g : mac.givens) {
        bool bound = scope.count(g.name) > 0 ||
                     std::any_of(reals.begin(), reals.end(),
                                 [&](const auto& r) { return r.first == g.name; });
        if (!bound)
            return c.fail("la macro ne reçoit pas " + g.name);
    }
    int owner = m.find(name);
    if (owner >= 0 && m.objects[static_cast<std::size_t>(owner)].predefined)
        return c.failAt(0, "nom réservé");
    // The objects this application replaces are saved, and those it appends dropped, so a
    // failure leaves the figure as it was.
    std::string prefix = "#" + std::string(name) + "#";
    const std::size_t count = m.objects.size();
    std::vector<std::pair<int, Object>> saved;
    auto save = [&](const std::string& n) {
        int slot = m.find(n);
        if (slot >= 0)
            saved.emplace_back(slot, m.objects[static_cast<std::size_t>(slot)]);
    };
    save(std::string(name));
    for (const auto& real : reals)
        save(prefix + real.first);
    for (const std::string& line : mac.constructions)
        save(prefix + line.substr(0, line.find(' ')));
    auto rollback = [&]() {
        for (auto& [slot, o] : saved)
            m.objects[static_cast<std::size_t>(slot)] = std::move(o);
        for (std::size_t k = count; k < m.objects.size(); ++k)
            m.byName.erase(m.objects[k].name);
        m.objects.resize(count);
        m.structureChanged();
        return false;
    };
    std::vector<int> privates;
    for (auto& [given, expr] : reals) {
        Definition d;
        d.name = prefix + given;
        d.kind = ObjectKind::Number;
        d.cons.form = Form::Number;
        d.cons.exprs.push_back(std::move(expr));
        auto index = define(m, std::move(d), {}, byPupil, c);
        if (!index)
            return rollback();
        scope[given] = *index;
        privates.push_back(*index);
    }
    std::optional<int> result;
    for (const std::string& line : mac.constructions) {
        LineCursor inner(line, c.lineNumber());
        std::string_view local = inner.word();
        if (!inner.expect(" ")) {
            c.fail("macro illisible : " + inner.error->message);
            return rollback();
        }
        Definition d;
        DefinitionReader reader(inner, m, &scope, true);
        if (!reader.read(d) || !atLineEnd(inner)) {
            c.fail("macro illisible : " + inner.error->message + " près de « " +
                   inner.error->token + " »");
            return rollback();
        }
        bool isResult = local == mac.resultName;
        d.name = isResult ? std::string(name) : prefix + std::string(local);
        auto index = define(m, std::move(d), isResult ? std::string(trim(c.line)) : "", byPupil, c);
        if (!index)
            return rollback();
        scope[std::string(local)] = *index;
        if (isResult)
            result = index;
        else
            privates.push_back(*index);
    }
    if (!result) {
        c.fail("la macro ne construit pas " + mac.resultName);
        return rollback();
    }
    for (int p : privates)
        m.objects[static_cast<std::size_t>(p)].macroOwner = *result;
    return true;
}

std::optional<Diagnostic> directiveOrStatement(FigureModel& m, std::string_view line,
                                               int lineNumber, ReadState& st) {
    std::size_t lead = line.size() - trimLeft(line).size();
    std::string_view body = trimRight(line);
    LineCursor c(body, lineNumber, lead);
    std::string_view t = c.rest();
    auto done = [&](bool ok) -> std::optional<Diagnostic> {
        if (!ok && !c.error)
            c.fail("ligne illisible");
        return ok ? std::nullopt : c.error;
    };

    // Every directive and unnamed form starts with one of these letters; most definition lines
    // do not, and skip the comparisons.
    if (std::string_view("ACDFLNOPSs").find(t.front()) != std::string_view::npos) {
        if (t == "Figure Géoplan" || t == "Angles en degrés par défaut" ||
            t == "Changement de cadrage interdit" || t == "Commentaire" ||
            t == "Fin de la figure" || t == "Description de l'interface") {
            if (t == "Angles en degrés par défaut")
                m.dir.degreesByDefault = true;
            else if (t == "Changement de cadrage interdit")
                m.dir.view.framingLocked = true;
            else if (t == "Commentaire")
                st.inComment = true;
            else if (t == "Fin de la figure")
                st.ended = true;
            else if (t == "Description de l'interface")
                return done(c.fail("hors d'une macro"));
            ++m.revision;
            return std::nullopt;
        }
        if (c.eat("Numéro de version: ")) {
            std::string_view v = trim(c.rest());
            if (v.empty() ||
                !std::all_of(v.begin(), v.end(), [](char ch) { return isDigit(ch); }) ||
                v.size() > 9)
                return done(c.fail("numéro de version attendu"));
            m.dir.version = std::string(v);
            return std::nullopt;
        }
        if (c.eat("Début de [")) {
            std::size_t close = c.rest().find(']');
            if (close == std::string_view::npos || close == 0 || close + 1 != c.rest().size())
                return done(c.fail("titre de macro attendu entre crochets"));
            st.inMacro = true;
            st.afterInterface = false;
            st.macro = MacroDef{};
            st.macro.title = std::string(c.rest().substr(0, close));
            st.macro.rawLines.emplace_back(line);
            return std::nullopt;
        }
        if (c.eat("Position de Roxy: Xmin: ")) {
            double xmin = 0, xmax = 0, ymax = 0;
            bool ok = readNumberAt(c, xmin) && c.expect(", Xmax: ") && readNumberAt(c, xmax) &&
                      c.expect(", Ymax: ") && readNumberAt(c, ymax) && atLineEnd(c);
            if (ok && !(xmin < xmax))
                ok = c.failAt(lead, "Xmin doit être inférieur à Xmax");
            if (!ok)
                return done(false);
            m.dir.view.xmin = xmin;
            m.dir.view.xmax = xmax;
            m.dir.view.ymax = ymax;
            m.dir.hasView = true;
            ++m.revision;
            return std::nullopt;
        }
        if (c.eat("Objet dessinable ")) {
            std::size_t sep = c.rest().find(", particularités:");
            if (sep == std::string_view::npos)
                return done(c.fail("« , particularités: » attendu"));
            std::string_view target = c.rest().substr(0, sep);
            int o = m.findNameOrNotation(target);
            if (o < 0 || m.objects[static_cast<std::size_t>(o)].macroOwner >= 0)
                return done(c.fail("objet inconnu"));
            c.pos += sep + std::string_view(", particularités:").size();
            c.skipBlanks();
            Style style;
            std::string bad;
            if (!parseStyle(c.rest(), style, bad)) {
                c.pos += c.rest().find(bad);
                return done(c.fail("attribut inconnu « " + bad + " »"));
            }
            Object& obj = m.objects[static_cast<std::size_t>(o)];
            obj.hasStyle = true;
            obj.style = style;
            obj.styleSource = std::string(trim(c.rest()));
            ++m.revision;
            return std::nullopt;
        }
        if (c.eat("Objet libre ")) {
            std::size_t start = c.pos;
            std::string_view n = c.word();
            int o = m.find(n);
            if (o < 0 || !isFree(m.objects[static_cast<std::size_t>(o)].cons.form))
                return done(c.failAt(start, "point libre inconnu"));
            Object& obj = m.objects[static_cast<std::size_t>(o)];
            int count = parameterCount(obj.cons.form);
            double values[2] = {0, 0};
            bool ok = c.expect(count == 2 ? ", paramètres: " : ", paramètre: ") &&
                      readNumberAt(c, values[0]) && (count == 1 || c.expect(", ")) &&
                      (count == 1 || readNumberAt(c, values[1])) && atLineEnd(c);
            if (!ok)
                return done(false);
            if (obj.cons.form == Form::FreeFrame || obj.cons.form == Form::FreeSegment ||
                obj.cons.form == Form::FreeArc) {
                for (int i = 0; i < count; ++i)
                    if (values[i] < 0 || values[i] > 1)
                        return done(c.failAt(lead, "paramètre hors de l'intervalle de 0 à 1"));
            }
            obj.params[0] = values[0];
            obj.params[1] = values[1];
            m.evaluateFrom(o);
            return std::nullopt;
        }
        if (c.eat("Cm0 (touche R) position mémorisée de ")) {
            std::vector<std::string> names;
            if (!readNameList(c, names))
                return done(false);
            Memorised mem;
            mem.names = std::move(names);
            m.dir.cm0 = std::move(mem);
            return std::nullopt;
        }
        if (c.eat("Paramètres pour Cm0:")) {
            if (!m.dir.cm0)
                return done(c.failAt(lead, "position mémorisée Cm0 non déclarée"));
            std::vector<double> values;
            for (;;) {
                c.skipBlanks();
                if (c.atEnd())
                    break;
                double v = 0;
                if (!readNumberAt(c, v))
                    return done(false);
                if (values.size() > 4 * kMaxObjects)
                    return done(c.fail("trop de paramètres"));
                values.push_back(v);
            }
            m.dir.cm0->values = std::move(values);
            m.dir.cm0->hasValues = true;
            return std::nullopt;
        }
        if (c.eat("Dessins limités au cadre ")) {
            std::size_t start = c.pos;
            std::string_view frame = c.word();
            int f = m.find(frame);
            if (f < 0 || m.objects[static_cast<std::size_t>(f)].kind != ObjectKind::Frame)
                return done(c.failAt(start, "cadre inconnu"));
            std::vector<std::string> names;
            if (!c.expect(": ") || !readNameList(c, names))
                return done(false);
            auto& clips = m.dir.clips;
            auto it = std::find_if(clips.begin(), clips.end(),
                                   [&](const auto& e) { return e.first == frame; });
            if (it == clips.end())
                clips.emplace_back(std::string(frame), std::move(names));
            else
                it->second = std::move(names);
            ++m.revision;
            return std::nullopt;
        }
        struct ListForm {
            std::string_view head;
            ListDirective Directives::*list;
        };
        static const ListForm lists[] = {
            {"Objets protégés à rappel limité: ", &Directives::limitedRecall},
            {"Objets protégés: ", &Directives::protectedObjects},
            {"Objets d'accès interdit: ", &Directives::accessForbidden},
            {"Objets libres bloqués: ", &Directives::blocked},
        };
        for (const ListForm& lf : lists) {
            if (!c.eat(lf.head))
                continue;
            std::vector<std::string> names;
            if (!readNameList(c, names))
                return done(false);
            addToList(m.dir.*lf.list, names);
            m.refreshAccess();
            ++m.revision;
            return std::nullopt;
        }
        if (c.eat("Le point ")) {
            std::size_t pStart = c.pos;
            std::string_view p = c.word();
            if (!c.expect(" doit coller au point "))
                return done(false);
            std::size_t qStart = c.pos;
            std::string_view q = c.word();
            if (!atLineEnd(c))
                return done(false);
            int pi = m.find(p);
            int qi = m.find(q);
            if (pi < 0 || !isFree(m.objects[static_cast<std::size_t>(pi)].cons.form))
                return done(c.failAt(pStart, "point libre inconnu"));
            if (qi < 0 || m.objects[static_cast<std::size_t>(qi)].kind != ObjectKind::Point)
                return done(c.failAt(qStart, "point inconnu"));
            if (m.dependsOn(qi, pi))
                return done(c.failAt(qStart, "ce point dépend de " + std::string(p)));
            Object& obj = m.objects[static_cast<std::size_t>(pi)];
            if (obj.glue >= 0)
                std::erase(obj.deps, obj.glue);
            obj.glue = qi;
            obj.deps.push_back(qi);
            auto& order = m.dir.glueOrder;
            if (std::find(order.begin(), order.end(), pi) == order.end())
                order.push_back(pi);
            m.structureChanged();
            m.evaluateAll();
            return std::nullopt;
        }
        if (c.eat("A la place de ")) {
            std::size_t sep = c.rest().find(", afficher:");
            if (sep == std::string_view::npos)
                return done(c.fail("« , afficher: » attendu"));
            std::string_view target = c.rest().substr(0, sep);
            if (!isNameOrNotationSyntax(target))
                return done(c.fail("nom mal écrit"));
            // The text keeps every blank and no-break space to the end of the line.
            std::size_t textStart = c.pos + sep + std::string_view(", afficher:").size();
            std::string_view text = line.substr(std::min(textStart, line.size()));
            if (text.starts_with(" "))
                text.remove_prefix(1);
            auto& labels = m.dir.labels;
            auto it = std::find_if(labels.begin(), labels.end(),
                                   [&](const auto& e) { return e.first == target; });
            if (it == labels.end())
                labels.emplace_back(std::string(target), std::string(text));
            else
                it->second = std::string(text);
            ++m.revision;
            return std::nullopt;
        }
        if (c.eat("Options interdites:")) {
            c.skipBlanks();
            std::vector<std::string> chains = splitList(c.rest());
            if (chains.empty())
                return done(c.fail("liste d'options attendue"));
            for (const std::string& chain : chains) {
                bool ok = !chain.empty() && chain.size() <= 40 && isDigit(chain.front()) &&
                          isDigit(chain.back()) && chain.find("--") == std::string::npos &&
                          std::all_of(chain.begin(), chain.end(),
                                      [](char ch) { return isDigit(ch) || ch == '-'; });
                if (!ok) {
                    c.pos += c.rest().find(chain);
                    return done(c.fail("option mal écrite"));
                }
            }
            std::vector<std::string> fresh;
            for (const std::string& chain : chains) {
                bool known = false;
                for (const auto& l : m.dir.optionLines)
                    known = known || std::find(l.begin(), l.end(), chain) != l.end();
                if (!known && std::find(fresh.begin(), fresh.end(), chain) == fresh.end())
                    fresh.push_back(chain);
            }
            if (!fresh.empty())
                m.dir.optionLines.push_back(std::move(fresh));
            m.refreshAccess();
            ++m.revision;
            return std::nullopt;
        }
    }
    // Unnamed lines, segments and rays.
    struct Unnamed {
        std::string_view head;
        ObjectKind kind;
    };
    static const Unnamed unnamed[] = {{"Droite ", ObjectKind::Line},
                                      {"Segment ", ObjectKind::Segment},
                                      {"segment ", ObjectKind::Segment},
                                      {"Demi-droite ", ObjectKind::Ray}};
    for (const Unnamed& u : unnamed) {
        if (!c.startsWith(u.head) || (c.peek(u.head.size()) != '(' && c.peek(u.head.size()) != '['))
            continue;
        c.eat(u.head);
        Definition d;
        DefinitionReader reader(c, m, nullptr, false);
        if (!reader.unnamed(d, u.kind) || !atLineEnd(c))
            return done(false);
        if (!define(m, std::move(d), std::string(t), st.byPupil, c))
            return done(false);
        m.evaluateAll();
        return std::nullopt;
    }

    // Named statements: "N = e", "N: macro words", "N form".
    std::size_t nameStart = c.pos;
    std::string_view name = c.word();
    if (name.empty() || !isLetter(name.front()))
        return done(c.fail("nom ou mot-clé attendu"));
    if (name.size() > 64)
        return done(c.failAt(nameStart, "nom trop long"));
    if (c.eat(": ")) {
        if (!applyMacro(m, c, name, st.byPupil))
            return done(false);
        m.evaluateAll();
        return std::nullopt;
    }
    Definition d;
    d.name = std::string(name);
    DefinitionReader reader(c, m, nullptr, false);
    bool ok = false;
    if (c.eat(" = "))
        ok = reader.number(d);
    else if (c.eat(" "))
        ok = reader.read(d);
    else
        return done(c.fail("« = » ou une forme de définition attendue"));
    if (!ok || !atLineEnd(c))
        return done(false);
    if (d.cons.form == Form::GivenPoint || d.cons.form == Form::GivenReal)
        return done(c.fail("objet donné hors d'une macro"));
    auto index = define(m, std::move(d), std::string(t), st.byPupil, c);
    if (!index)
        return done(false);
    m.evaluateAll();
    return std::nullopt;
}

} // namespace

bool isNameSyntax(std::string_view s) {
    if (s.empty() || s.size() > 64 || !isLetter(s.front()))
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return isNameChar(c); });
}

bool isNameOrNotationSyntax(std::string_view s) {
    if (isNameSyntax(s) || s == "vec(i)" || s == "vec(j)")
        return true;
    if (s.size() < 4)
        return false;
    bool brackets = (s.front() == '(' && s.back() == ')') ||
                    (s.front() == '[' && (s.back() == ']' || s.back() == ')'));
    return brackets && isNameSyntax(s.substr(1, s.size() - 2));
}

std::optional<Diagnostic> applyLine(FigureModel& model, std::string_view line, int lineNumber,
                                    ReadState& state) {
    if (line.size() > kMaxLineLength) {
        LineCursor c(line.substr(0, 80), lineNumber);
        c.fail("ligne trop longue (plus de " + std::to_string(kMaxLineLength) + " octets)");
        return c.error;
    }
    if (state.inMacro)
        return macroLine(model, line, lineNumber, state);
    std::string_view t = trim(line);
    if (state.inComment) {
        if (t == "Fin de la figure") {
            state.inComment = false;
            state.ended = true;
        } else if (!t.empty()) {
            model.dir.commentLines.emplace_back(line);
        }
        return std::nullopt;
    }
    if (t.empty())
        return std::nullopt;
    return directiveOrStatement(model, line, lineNumber, state);
}

std::optional<Diagnostic> finishReading(const ReadState& state, int lastLine) {
    if (!state.inMacro)
        return std::nullopt;
    Diagnostic d;
    d.line = lastLine;
    d.column = 1;
    d.message = "macro « " + state.macro.title + " » non terminée";
    return d;
}

} // namespace talvinor::geometry
