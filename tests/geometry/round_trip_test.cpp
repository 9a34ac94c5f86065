// SPDX-License-Identifier: GPL-3.0-or-later
// The text written back reads back to the same figure and writes again byte for byte.
#include "figure_text.h"
#include "figures/scripts/figure_scripts.h"
#include "geometry/figure_difference.h"
#include "geometry/text_util.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale>

namespace talvinor::geometry {
namespace {

using testing::joinLines;
using testing::loadClean;

// Every statement form, attributes and directives, the macro of figures 9 and 10 included.
std::string everyForm() {
    // Only the part of script 9 up to the end of its macro block is kept, and the closing line is
    // put back with its line break and a blank line. Without the marker, substr with npos would
    // take the whole script, so the head is left empty instead.
    std::string macro(scripts::figureScript(9));
    std::size_t end = macro.find("Fin de [Marquer un angle]");
    std::string head = end == std::string::npos
                           ? std::string()
                           : macro.substr(0, end) + "Fin de [Marquer un angle]\r\n\r\n";
    // Lines come after the objects they name. The parameters of Cm0 follow its list: three for
    // Roxy, two each for A and B, one each for C, M and R, ten numbers in all. A free object added
    // to that list needs its own numbers at the matching place.
    return head + joinLines({
                      "Position de Roxy: Xmin: -2.5, Xmax: 3.25, Ymax: 4.75",
                      "Objet dessinable Roxy, particularités: rouge, non dessiné",
                      "a04 point de coordonnées (-2,4.1) dans le repère Roxy",
                      "a05 point de coordonnées (3,-0.6) dans le repère Roxy",
                      "a06 cadre de diagonale [a04a05]",
                      "   Objet dessinable a06, particularités: non dessiné",
                      "A point libre dans le cadre a06",
                      "   Objet libre A, paramètres: 0.25, 0.75",
                      "   Objet dessinable A, particularités: rouge, nom au-dessus, marque épaisse",
                      "B point libre",
                      "   Objet libre B, paramètres: 1.125, -0.5",
                      "C point libre sur le segment [a04a05]",
                      "   Objet libre C, paramètre: 0.3",
                      "d droite (AB)",
                      "c cercle de centre A passant par B",
                      "M point libre sur le cercle c",
                      "   Objet libre M, paramètre: 1.5",
                      "r arc d'origine B et d'extrémité a04 sur un cercle de centre A",
                      "R point libre sur l'arc r",
                      "   Objet libre R, paramètre: 0.5",
                      "E image de C par la symétrie d'axe d",
                      "F image de C par la symétrie de centre A",
                      "G image de C par la translation de vecteur 0.5vec(A,B) (unité de longueur "
                      "Uoxy)",
                      "H image de C par la rotation de centre A et d'angle 30 (degré)",
                      "I image de C par l'homothétie de centre A et de rapport 0.66",
                      "J image de C dans la similitude (centre A angle -30 (degré) rapport 1.15)",
                      "K projeté de C sur d parallèlement à oy",
                      "L projeté orthogonal de C sur (AB)",
                      "N point d'intersection des droites d et (a04a05)",
                      "k cercle de diamètre [AB]",
                      "P point d'intersection 1 des cercles c et k",
                      "Q point d'intersection de la droite (BC) et du cercle c autre que B",
                      "S sur demi-droite [AB), distance à l'origine min(AB,2) (unité Uoxy)",
                      "p droite parallèle à d passant par C",
                      "q droite perpendiculaire à d passant par C",
                      "m médiatrice du segment [AC]",
                      "s symétrie de centre A",
                      "i image de la droite d par la transformation s",
                      "k2 cercle de centre C et de rayon AB/2 (unité Uoxy)",
                      "t polygone ABCB",
                      "tst = µ(AB<0.04 ou AC<0.04) (unité de longueur Uoxy)",
                      "ang mesure de l'angle géométrique BAC en degré",
                      "angv mesure de l'angle de vecteurs (vec(A,B),vec(A,C)) en degré",
                      "Droite (AC)",
                      "   Objet dessinable (AC), particularités: gris foncé",
                      "Segment [BC]",
                      "Demi-droite [CA)",
                      "m1: marque de l'angle BAC (rayon 0.24)",
                      "   Objet dessinable m1, particularités: couleur RVB(64,128,255)",
                      "Cm0 (touche R) position mémorisée de Roxy, A, B, C, M, R",
                      "   Paramètres pour Cm0: 1 2 3 0.5 0.5 1 1 0.5 0 0.25",
                      "Dessins limités au cadre a06: d, (AC)",
                      "Angles en degrés par défaut",
                      "Objets protégés: [BC]",
                      "Objets protégés à rappel limité: d, A",
                      "Objets d'accès interdit: o, ox",
                      "Objets d'accès interdit: a04",
                      "Changement de cadrage interdit",
                      "Le point C doit coller au point N",
                      "A la place de a04, afficher:  (d)  \\val(tst,1)\\ \u00A0",
                      "Options interdites: 2,3-1",
                      "Commentaire",
                      "Fin de la figure",
                  });
}

// The named numbers of a text: "N = e" and "N mesure de l'angle …".
std::vector<std::string> numberNames(const std::string& text) {
    std::vector<std::string> names;
    for (std::string_view line : splitLines(text)) {
        std::size_t blank = line.find(' ');
        // A leading blank marks an attribute line such as "   Objet libre A, ...", which belongs
        // to the object above and names no number.
        if (line.empty() || line.front() == ' ' || blank == std::string_view::npos)
            continue;
        // The rest keeps its leading blank, so " = " is matched only right after the first word:
        // "tst = 1" gives tst, while a line with an equals sign further on gives nothing. The
        // names are copied into strings because `line` is only a view of the text.
        std::string_view rest = line.substr(blank);
        if (rest.starts_with(" = ") || rest.starts_with(" mesure de l'angle"))
            names.emplace_back(line.substr(0, blank));
    }
    return names;
}

// The same figure: every drawn object alike bit for bit, and every number.
void expectSameFigure(const Figure& f, const Figure& g) {
    EXPECT_EQ(drawnDifference(f, g), "");
    // The names come from f alone; numbers known only to g would show as a difference between the
    // two texts, which expectFixedPoint compares first.
    for (const std::string& n : numberNames(f.text())) {
        auto x = f.value(n);
        auto y = g.value(n);
        EXPECT_EQ(x.has_value(), y.has_value()) << n;
        // Compares bytes and not values, so 0.0 and -0.0 count as different. Two numbers without a
        // value are alike, and the line above has already reported the case where only one has a
        // value.
        EXPECT_TRUE(!x || !y || std::memcmp(&*x, &*y, sizeof(double)) == 0) << n;
    }
}

// Writes f, reads that text into a new figure, and asks for both the same text and the same drawn
// state. The text alone would not show a value that is written identically but evaluated
// differently.
void expectFixedPoint(const Figure& f) {
    std::string once = f.text();
    Figure g;
    loadClean(g, once);
    EXPECT_EQ(g.text(), once);
    expectSameFigure(f, g);
}

TEST(RoundTrip, EveryFormIsAFixedPoint) {
    Figure f;
    loadClean(f, everyForm());
    // Guards against a load that stops early: a nearly empty figure would pass the round trip
    // without proving anything.
    EXPECT_GT(f.drawItems().size(), 30u);
    expectFixedPoint(f);
}

TEST(RoundTrip, AfterMovesAndAddedLines) {
    Figure f;
    loadClean(f, everyForm());
    // The targets for M and R are not on their circle and arc, yet the move must be accepted, and
    // the parameter it leads to must survive the writing.
    ASSERT_TRUE(f.moveFreePoint("A", 0.1234567, 3.3));
    ASSERT_TRUE(f.moveFreePoint("M", -5, 0.2));
    ASSERT_TRUE(f.moveFreePoint("R", 0, 5));
    // One call adds several lines, separated here by a lone carriage return. They redefine tst,
    // which was a comparison, extend an object already drawn, create a segment and repeat two
    // directives, so the writer must cope with statements that arrive after the first load.
    ASSERT_EQ(f.add("tst = 1\r   Objet dessinable B, particularités: marque épaisse\r"
                    "segment [AS]\rA la place de a05, afficher: x\rOptions interdites: 2,3,4"),
              std::nullopt);
    expectFixedPoint(f);
    // The moved parameters are what is written.
    Figure g;
    loadClean(g, f.text());
    // Exact equality is meant: the written parameters must have enough digits to give back the
    // very same position.
    EXPECT_EQ(testing::pointOf(g, "A").x, testing::pointOf(f, "A").x);
    EXPECT_EQ(testing::pointOf(g, "M").y, testing::pointOf(f, "M").y);
}

// A numeric punctuation with a decimal comma, as a French locale has.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(RoundTrip, UnderAFrenchLocale) {
    Figure reference;
    loadClean(reference, everyForm());
    ASSERT_TRUE(reference.moveFreePoint("B", 0.5, 0.25));
    // The reference text is taken before the locale changes, since it is what the second figure
    // must reproduce.
    std::string expected = reference.text();
    // The locale takes ownership of the facet, so nothing deletes it here. This affects C++
    // streams; since a locale built from a facet has no name, the C library's formatting is
    // switched separately by setlocale.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    // Returns null when the system has no such locale; the test then goes on with the C++ half
    // alone, and the C locale is restored only if it was changed.
    const char* c = std::setlocale(LC_ALL, "fr_FR.UTF-8");
    Figure f;
    loadClean(f, everyForm());
    ASSERT_TRUE(f.moveFreePoint("B", 0.5, 0.25));
    EXPECT_EQ(f.text(), expected);
    // A parameter of 0.5 written with a decimal comma would show as "0,5". The fixture must
    // therefore hold no legitimate "0,5", such as a point at (0,5).
    EXPECT_EQ(f.text().find("0,5"), std::string::npos);
    if (c)
        std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
}

TEST(RoundTrip, TheFifteenScripts) {
    for (int n = 1; n <= 15; ++n) {
        std::string script(scripts::figureScript(n));
        ASSERT_FALSE(script.empty()) << n;
        Figure f;
        // Loaded without loadClean so that each diagnostic carries the number of the figure it
        // comes from.
        auto diagnostics = f.load(script);
        for (const auto& d : diagnostics)
            ADD_FAILURE() << "figure " << n << " : " << d.text();
        expectFixedPoint(f);
    }
}

// The moves a caller may ask beyond what a mouse gives: tiny, huge and extreme finite values.
std::vector<double> extremeCoordinates() {
    const double denormal = std::numeric_limits<double>::denorm_min();
    // Both signs of zero, subnormals and 17-digit values test the writing of numbers; 1e9 and -1e9
    // - 0.5 lie on and just past the bound that moveAndReload checks, and DBL_MAX may overflow in
    // intermediate products such as squared lengths.
    return {0.0,     -0.0,    denormal, -denormal, DBL_MIN, 1e-46,      -1.2345678901234567e-46,
            9e-13,   1e-12,   0.3,      -2.75,     1e9,     -1e9 - 0.5, 1e300,
            DBL_MAX, -DBL_MAX};
}

// Moves the point, which must land on a finite place within the bounds, then checks that the
// text written reads back to the very same figure, tests answering alike.
void moveAndReload(Figure& f, const std::string& name, double x, double y) {
    // A fatal assertion here leaves only this helper, so the caller goes on to its next move.
    ASSERT_TRUE(f.moveFreePoint(name, x, y));
    auto now = f.freePoint(name);
    ASSERT_TRUE(now && now->defined);
    // Written so that a NaN fails as well, since a comparison with NaN is false.
    EXPECT_TRUE(std::abs(now->position.x) <= 1e9 && std::abs(now->position.y) <= 1e9);
    std::string text = f.text();
    Figure again;
    auto diagnostics = again.load(text);
    // The first diagnostic is read only when the assertion fails, which is when the list is known
    // not to be empty.
    ASSERT_TRUE(diagnostics.empty()) << diagnostics[0].text();
    EXPECT_EQ(again.text(), text);
    expectSameFigure(f, again);
    // Equality tests between the moved point and every point drawn are sensitive to tiny shifts,
    // so they would expose a position that changed in the text. Only agreement between the two
    // figures is asked for, not a particular answer.
    std::vector<std::string> statements = {"Teste égalité des valeurs de tst et 1"};
    for (const DrawItem& item : f.drawItems())
        if (item.kind == ObjectKind::Point)
            statements.push_back("Teste égalité de " + name + " et " + item.name);
    for (const std::string& s : statements)
        EXPECT_EQ(f.test(s), again.test(s)) << s;
}

// Every movable free point of the fifteen scripts, moved from the script's start and one move
// after another, to pairs of extreme coordinates that mix signs and magnitudes.
TEST(RoundTrip, ExtremeMovesOnTheFifteenScripts) {
    const auto values = extremeCoordinates();
    int moves = 0;
    for (int n = 1; n <= 15; ++n) {
        Figure start;
        loadClean(start, std::string(scripts::figureScript(n)));
        // This copy keeps all the moves made on the figure, whereas `fromStart` is copied afresh
        // for each one. The first can reach states that depend on earlier moves, the second shows
        // a failure caused by a single move.
        Figure chained = start;
        for (const FreePoint& p : start.freePoints()) {
            if (!p.movable)
                continue;
            for (std::size_t i = 0; i < values.size(); ++i) {
                // The second coordinate is taken further along the same list, wrapping at its end.
                // Offset 0 pairs a value with itself; with 16 values, i = 14 and offset 5 give
                // index 19 modulo 16 = 3, so DBL_MAX goes with the negative subnormal.
                for (std::size_t step : {0, 1, 5, 11}) {
                    double x = values[i];
                    double y = values[(i + step) % values.size()];
                    SCOPED_TRACE(::testing::Message()
                                 << "figure " << n << ", " << p.name << " to " << x << ", " << y);
                    Figure fromStart = start;
                    moveAndReload(fromStart, p.name, x, y);
                    moveAndReload(chained, p.name, x, y);
                    moves += 2;
                }
            }
        }
    }
    // Each movable point brings 16 x 4 x 2 = 128 moves, so at least eight of them are needed. The
    // check fails if the scripts stop loading or their points stop being movable, when the loops
    // would pass without testing much.
    EXPECT_GT(moves, 1000);
}

// Texts whose lines do not come in the order the figure writes them back: redefinitions on
// later objects, and directives that depend on the kind of what they name.
TEST(RoundTrip, RedefinitionsReadBackAlike) {
    const std::vector<std::string> texts = {
        // A point made free in a frame defined after it: written, and drawn, after the frame.
        joinLines({"A point libre", "U point de coordonnées (2,1) dans le repère Roxy",
                   "a cadre de diagonale [oU]", "A point libre dans le cadre a",
                   "   Objet libre A, paramètres: 0.25, 0.5",
                   "B point de coordonnées (0,1) dans "
                   "le repère Roxy",
                   "Segment [AB]"}),
        // A point that becomes an arc on points defined after it.
        joinLines({"r point de coordonnées (0,2) dans le repère Roxy",
                   "P point de coordonnées (1,0) dans le repère Roxy",
                   "Q point de coordonnées (0,1) dans le repère Roxy",
                   "r arc d'origine P et d'extrémité Q sur un cercle de centre o",
                   "R point libre sur l'arc r", "   Objet libre R, paramètre: 0.5"}),
    };
    for (const std::string& text : texts) {
        Figure f;
        loadClean(f, text);
        expectFixedPoint(f);
        // Repeats the check after an extreme move of the first free point, A in its frame or R on
        // its arc, because the writer must also order the lines correctly once their parameters
        // have changed.
        ASSERT_TRUE(f.moveFreePoint(f.freePoints().front().name, DBL_MAX, -0.0));
        expectFixedPoint(f);
    }
}

TEST(RoundTrip, LoneCarriageReturnsAndAByteOrderMarkReadAlike) {
    std::string crlf = everyForm();
    std::string cr;
    // Dropping the line feeds leaves each line ended by a carriage return alone, with all other
    // characters unchanged.
    for (char ch : crlf)
        if (ch != '\n')
            cr += ch;
    Figure a;
    Figure b;
    Figure c;
    loadClean(a, crlf);
    loadClean(b, cr);
    loadClean(c, "\xEF\xBB\xBF" + crlf); // with a byte order mark
    // The texts are compared with one another after writing, so the kind of line break and the
    // mark at the start must leave no trace in the figure.
    EXPECT_EQ(a.text(), b.text());
    EXPECT_EQ(a.text(), c.text());
}

} // namespace
} // namespace talvinor::geometry
