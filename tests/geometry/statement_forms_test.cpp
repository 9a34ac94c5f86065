// SPDX-License-Identifier: GPL-3.0-or-later
// Each statement form on a small figure, with the place or value it must give.
#include "figure_text.h"

#include <cmath>

namespace talvinor::geometry {
namespace {

using testing::joinLines;
using testing::loadClean;

// A(1,0), B(3,0), C(2,2), O(0,0) and a few lines and circles through them.
const std::string kBase = joinLines({
    "A point de coordonnées (1,0) dans le repère Roxy",
    "B point de coordonnées (3,0) dans le repère Roxy",
    "C point de coordonnées (2,2) dans le repère Roxy",
    "O point de coordonnées (0,0) dans le repère Roxy",
    "P point de coordonnées (1,1) dans le repère Roxy",
    "d droite (AC)",
    "c cercle de centre O passant par A",
    "c2 cercle de centre B et de rayon 2 (unité Uoxy)",
    "Angles en degrés par défaut",
});

// One statement added to kBase, the name of the point it builds, and the coordinates that point
// must have.
struct FormCase {
    const char* line;
    const char* name;
    double x;
    double y;
};

class StatementForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(StatementForm, PlacesThePoint) {
    const FormCase& c = GetParam();
    Figure f;
    loadClean(f, kBase);
    // add must accept the statement before the point is looked up; otherwise a refused form would
    // show up as a misleading position failure.
    ASSERT_EQ(f.add(c.line), std::nullopt) << c.line;
    Vec2 p = testing::pointOf(f, c.name);
    EXPECT_NEAR(p.x, c.x, 1e-9) << c.line;
    EXPECT_NEAR(p.y, c.y, 1e-9) << c.line;
}

// Expected places follow from kBase by hand. AB is 2, so 2AB gives x = 4. The foot of O on y = 2x
// - 2 is (0.8,-0.4), and its mirror is twice that, (1.6,-0.8). The similitude turns AB by -30
// degrees and stretches it to 2 * 1.15 = 2.3 from A. On the ray [AC), whose unit direction is
// (1,2)/sqrt(5), the distance is 2 * 2 / 2 = 2.
INSTANTIATE_TEST_SUITE_P(
    Forms, StatementForm,
    ::testing::Values(
        FormCase{"X point de coordonnées (2AB,-1/4) dans le repère Roxy", "X", 4, -0.25},
        // (AC) is y = 2x - 2; the mirror of O in it.
        FormCase{"X image de O par la symétrie d'axe d", "X", 1.6, -0.8},
        FormCase{"X image de O par la symétrie d'axe (CA)", "X", 1.6, -0.8},
        FormCase{"X image de C par la symétrie de centre B", "X", 4, -2},
        FormCase{"X image de A par la translation de vecteur vec(B,C) (unité de longueur Uoxy)",
                 "X", 0, 2},
        FormCase{"X image de B par la rotation de centre A et d'angle 90 (degré)", "X", 1, 2},
        FormCase{"X image de B par l'homothétie de centre A et de rapport -0.5", "X", 0, 0},
        // Similitude as in figures 13 and 14: angle -30 degrees, ratio 1.15.
        FormCase{"X image de B dans la similitude (centre A angle -30 (degré) rapport 1.15)", "X",
                 1 + 2.3 * std::cos(-M_PI / 6), 2.3 * std::sin(-M_PI / 6)},
        // Projection of C on (AB) along oy: straight down.
        FormCase{"X projeté de C sur (AB) parallèlement à oy", "X", 2, 0},
        FormCase{"X projeté orthogonal de C sur ox", "X", 2, 0},
        FormCase{"X projeté orthogonal de O sur d", "X", 0.8, -0.4},
        FormCase{"X point d'intersection des droites d et (OP)", "X", 2, 2},
        FormCase{"X point d'intersection des droites (BC) et ox", "X", 3, 0},
        // c: centre O radius 1; c2: centre B radius 2. They meet at x = 1 only (tangent).
        FormCase{"X point d'intersection 1 des cercles c et c2", "X", 1, 0},
        FormCase{"X point d'intersection de la droite (AB) et du cercle c autre que A", "X", -1, 0},
        FormCase{"X sur demi-droite [AC), distance à l'origine 2dist(A,B)/2 (unité Uoxy)", "X",
                 1 + 2 / std::sqrt(5.0), 4 / std::sqrt(5.0)}));

TEST(StatementForms, LineCircleOtherSkipsTheGivenPoint) {
    Figure f;
    loadClean(f, kBase);
    // (OP) is y = x; it meets c2 (centre (3,0), radius 2) where 2x^2 - 6x + 5 = 0 fails, so
    // move to a line that does meet it: y = 0 meets c2 at 1 and 5.
    ASSERT_EQ(f.add("X point d'intersection de la droite (AB) et du cercle c2 autre que A"),
              std::nullopt);
    // A is itself one of the two meeting points, at x = 1, so "autre que A" leaves only x = 5.
    EXPECT_NEAR(testing::pointOf(f, "X").x, 5, 1e-9);
    // The centre (3,0) is 3/sqrt(2), about 2.12, from y = x, which is more than the radius 2. The
    // statement is accepted all the same: having no solution makes the point undefined, not the
    // line invalid.
    ASSERT_EQ(f.add("Y point d'intersection de la droite (OP) et du cercle c2 autre que O"),
              std::nullopt);
    EXPECT_FALSE(f.item("Y")->defined); // y = x misses the circle
}

TEST(StatementForms, CircleIntersectionsKeepTheirSideWhileACentreMoves) {
    Figure f;
    // Both circles pass through R wherever O goes, so they always meet there and both points stay
    // defined during the moves. With O at (0,0) the two meeting points are (0.6,0.8) and
    // (0.6,-0.8).
    loadClean(f, joinLines({
                     "O point libre",
                     "   Objet libre O, paramètres: 0, 0",
                     "Q point de coordonnées (1.5,0) dans le repère Roxy",
                     "R point de coordonnées (0.6,0.8) dans le repère Roxy",
                     "c cercle de centre O passant par R",
                     "k cercle de centre Q passant par R",
                     "M1 point d'intersection 1 des cercles c et k",
                     "M2 point d'intersection 2 des cercles c et k",
                 }));
    // Point 1 lies left of the way from the first centre to the second.
    for (double y : {0.0, 0.1, -0.2, 0.05}) {
        ASSERT_TRUE(f.moveFreePoint("O", 0, y));
        // The place of O is read back from the figure, so the side is computed from the centre
        // that the circles really use.
        Vec2 o = testing::pointOf(f, "O");
        Vec2 m1 = testing::pointOf(f, "M1");
        Vec2 m2 = testing::pointOf(f, "M2");
        // This is the cross product of the way from O to Q with the way from O to the point; it is
        // positive on the left. With O at (0,0), M1 gives 1.5 * 0.8 = 1.2 and M2 gives -1.2.
        double side1 = (1.5 - o.x) * (m1.y - o.y) - (0 - o.y) * (m1.x - o.x);
        double side2 = (1.5 - o.x) * (m2.y - o.y) - (0 - o.y) * (m2.x - o.x);
        EXPECT_GT(side1, 0) << y;
        EXPECT_LT(side2, 0) << y;
    }
}

TEST(StatementForms, ArcRunsCounterClockwiseFromOriginToEnd) {
    Figure f;
    loadClean(f, kBase);
    // From (1,0) to (0,1) around O: a quarter turn; the other way round: three quarters.
    ASSERT_EQ(f.add("Y point de coordonnées (0,1) dans le repère Roxy\r"
                    "a1 arc d'origine A et d'extrémité Y sur un cercle de centre O\r"
                    "a2 arc d'origine Y et d'extrémité A sur un cercle de centre O"),
              std::nullopt);
    auto a1 = f.item("a1");
    auto a2 = f.item("a2");
    // Both items are checked for presence and definition before their fields are read below.
    ASSERT_TRUE(a1 && a1->defined && a2 && a2->defined);
    // The two arcs share their ends and centre, so their sweeps add up to a full turn. Swapping
    // origin and extremity must give the other part of the circle, not the same arc reversed.
    EXPECT_NEAR(a1->sweep, M_PI / 2, 1e-12);
    EXPECT_NEAR(a1->startAngle, 0, 1e-12);
    EXPECT_NEAR(a2->sweep, 3 * M_PI / 2, 1e-12);
    EXPECT_NEAR(a1->radius, 1, 1e-12);
}

TEST(StatementForms, LinesCirclesFramesPolygonsAndMeasures) {
    Figure f;
    loadClean(f, kBase);
    // One add takes all the statements, and later ones may use earlier ones, as d2 does with s.
    // The last three carry no name of their own and are known by their points.
    ASSERT_EQ(f.add("m médiatrice du segment [AB]\r"
                    "p droite parallèle à d passant par O\r"
                    "q droite perpendiculaire à ox passant par C\r"
                    "k cercle de diamètre [AB]\r"
                    "F cadre de diagonale [CO]\r"
                    "t polygone ABCB\r"
                    "s symétrie de centre P\r"
                    "d2 image de la droite d par la transformation s\r"
                    "g mesure de l'angle géométrique BAC en degré\r"
                    "v mesure de l'angle de vecteurs (vec(A,C),vec(A,B)) en degré\r"
                    "Droite (OC)\r"
                    "Segment [AB]\r"
                    "Demi-droite [AC)"),
              std::nullopt);
    EXPECT_EQ(f.test("Teste point C sur d"), 0);
    EXPECT_EQ(f.test("Teste point O sur p"), 0);
    // The word "and" stands where the form has "et", so the statement cannot be read and the
    // result is 2, not 1.
    EXPECT_EQ(f.test("Teste orthogonalité des droites p and q"), 2);
    EXPECT_EQ(f.test("Teste orthogonalité des droites m et ox"), 0);
    // No line (AB) has been declared here, only the segment; the statement takes the line from its
    // two points.
    EXPECT_EQ(f.test("Teste orthogonalité des droites q et (AB)"), 0);
    auto k = f.item("k");
    EXPECT_NEAR(k->centre.x, 2, 1e-12);
    EXPECT_NEAR(k->radius, 1, 1e-12);
    auto frame = f.item("F");
    // The diagonal is given from C (2,2) to O (0,0), yet p1 has the smaller x and p2 the larger y.
    // The corners are put in order whichever end is named first.
    EXPECT_EQ(frame->p1.x, 0);
    EXPECT_EQ(frame->p2.y, 2);
    // B occurs twice in ABCB and is kept both times.
    EXPECT_EQ(f.item("t")->vertices.size(), 4u);
    // The image of d by the symmetry of centre P passes through the image of A, (1,2).
    ASSERT_EQ(f.add("Z point de coordonnées (1,2) dans le repère Roxy"), std::nullopt);
    EXPECT_EQ(f.test("Teste point Z sur d2"), 0);
    // AB points along (2,0) and AC along (1,2), so the angle is about 63.43 degrees. The geometric
    // angle g has no sign, while v runs clockwise from AC to AB and is negative.
    EXPECT_NEAR(*f.value("g"), std::atan2(2, 1) * 180 / M_PI, 1e-9);
    EXPECT_NEAR(*f.value("v"), -std::atan2(2, 1) * 180 / M_PI, 1e-9);
    // Lines and segments are found with their points in either order. The ray is asked for in its
    // own order, since its first point is its origin.
    EXPECT_EQ(f.kindOf("(CO)"), ObjectKind::Line);
    EXPECT_EQ(f.kindOf("[BA]"), ObjectKind::Segment);
    EXPECT_EQ(f.kindOf("[AC)"), ObjectKind::Ray);
}

// The expected result is 0 when the statement holds, 1 when it does not or when something it names
// has no value or is not built, and 2 when it cannot be read.
struct TestCase {
    const char* statement;
    int expected;
};

class TestStatement : public ::testing::TestWithParam<TestCase> {};

TEST_P(TestStatement, GivesItsResult) {
    Figure f;
    // A2 and M both land on (2,0), which gives two names for one place. AB is 2, below 2.5, so tst
    // is 1, and n has no value to compare.
    loadClean(f, kBase + joinLines({
                             "tst = µ(AB<2.5)",
                             "A2 image de A par la translation de vecteur vec(A,B)/2",
                             "M image de A par la translation de vecteur vec(A,B)/2",
                             "Segment [A2C]",
                             "n = 1/0",
                             "e droite (BC)",
                             "F point de coordonnées (2,0.001) dans le repère Roxy",
                         }));
    Diagnostic why;
    EXPECT_EQ(f.test(GetParam().statement, &why), GetParam().expected) << GetParam().statement;
}

// Equality goes by position, not by name: (A2C) and (MC) are the same vertical line. Existence
// asks for the kind of object as well: d passes through A and C, but no segment [AC] was declared,
// so the result is 1.
INSTANTIATE_TEST_SUITE_P(
    Statements, TestStatement,
    ::testing::Values(
        TestCase{"Teste égalité des valeurs de tst et 1", 0},
        TestCase{"Teste égalité des valeurs de tst et 0", 1},
        TestCase{"Teste égalité des valeurs de n et 1", 1}, TestCase{"Teste égalité de A2 et M", 0},
        TestCase{"Teste égalité de A2 et F", 1}, // 0.001 away: not equal
        TestCase{"Teste égalité de (A2C) et (MC)", 0}, TestCase{"Teste égalité de d et (CA)", 0},
        TestCase{"Teste égalité de e et d", 1}, TestCase{"Teste existence d'un objet [A2C]", 0},
        TestCase{"Teste existence d'un objet [CA2]", 0},
        TestCase{"Teste existence d'un objet [AC]", 1}, TestCase{"Teste point M sur (AB)", 0},
        TestCase{"Teste point C sur (AB)", 1},
        TestCase{"Teste orthogonalité des droites (A2C) et ox", 0},
        TestCase{"Teste orthogonalité des droites d et ox", 1},
        TestCase{"Teste égalité de A' et M", 1}, // not built yet
        TestCase{"Teste rien du tout", 2}, TestCase{"Teste égalité des valeurs de tst et un", 2},
        TestCase{"", 2}));

} // namespace
} // namespace talvinor::geometry
