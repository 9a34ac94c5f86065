// SPDX-License-Identifier: GPL-3.0-or-later
// The fifteen embedded scripts run on the engine, with what their figures promise.
#include "figure_text.h"
#include "figures/scripts/figure_scripts.h"

#include <cmath>

namespace talvinor::geometry {
namespace {

using testing::pointOf;

// ADD_FAILURE is used because a function that returns a value cannot hold ASSERT macros. A script
// with diagnostics therefore still returns its figure, and the calling test goes on with whatever
// was loaded.
Figure script(int n) {
    Figure f;
    std::string text(scripts::figureScript(n));
    auto diagnostics = f.load(text);
    for (const auto& d : diagnostics)
        ADD_FAILURE() << "figure " << n << " : " << d.text();
    return f;
}

// Every script is compiled in; a missing one is a fault of the build.
bool present(int n) {
    // The tests assert this before they call script(n), so an absent script ends the test at once
    // instead of causing a string of later failures.
    return !scripts::figureScript(n).empty();
}

TEST(Scripts, Figure1FrameParametersAndSnapping) {
    ASSERT_TRUE(present(1));
    Figure f = script(1);
    // B1 at (0.63378170064, 0.53564100802) in the frame of diagonal (-2,4.1)-(3,-0.6).
    Vec2 b1 = pointOf(f, "B1");
    // In the frame, x runs from the left edge and y from the bottom edge: -2 + 5 * 0.63378170064 =
    // 1.1689085032 and -0.6 + 4.7 * 0.53564100802 = 1.9175127377.
    EXPECT_NEAR(b1.x, 1.1689085032, 1e-10);
    EXPECT_NEAR(b1.y, 1.9175127377, 1e-10);
    EXPECT_EQ(f.test("Teste égalité des valeurs de tst et 1"), 1);
    Vec2 target = pointOf(f, "A'");
    // B1 is dropped 0.01 beside A', not on it. B must still take the x of A' exactly, which is why
    // that comparison has no tolerance.
    ASSERT_TRUE(f.moveFreePoint("B1", target.x + 0.01, target.y));
    EXPECT_EQ(f.test("Teste égalité des valeurs de tst et 1"), 0);
    EXPECT_EQ(pointOf(f, "B").x, target.x);
    // Exactly one of the two sentences shows.
    EXPECT_FALSE(f.item("h00")->defined);
    EXPECT_TRUE(f.item("h'00")->defined);
    EXPECT_FALSE(f.freePoint("B")->movable);
    EXPECT_EQ(f.view().xmin, -2.6573275301);
    EXPECT_TRUE(f.view().framingLocked);
}

TEST(Scripts, CompletionLinesOfActivity1) {
    ASSERT_TRUE(present(1));
    Figure f = script(1);
    // A "\r" lets one add carry an object together with its attribute line. add gives nullopt when
    // it accepts the text; the loop stops at the first refusal and prints the line.
    for (const char* line : {"segment [AB]\r   Objet dessinable [AB], particularités: bleu",
                             "Le point B doit coller au point A'",
                             "   Objet dessinable A', particularités: non dessiné",
                             "   Objet dessinable A'1, particularités: non dessiné",
                             "   Objet dessinable B, particularités: marque épaisse",
                             "A la place de h00, afficher: A et B sont symétriques par rapport à "
                             "(d)",
                             "Objets libres bloqués: B", "Options interdites: 2,3,4,5,6"})
        ASSERT_EQ(f.add(line), std::nullopt) << line;
    // The checks run on a second figure loaded from the first one's text, so they cover writing
    // and reading back as well as the added lines.
    Figure g;
    ASSERT_TRUE(g.load(f.text()).empty());
    EXPECT_EQ(pointOf(g, "B").x, pointOf(g, "A'").x);
    EXPECT_EQ(g.item("[AB]")->style.colourWord, "bleu");
    EXPECT_FALSE(g.freePoint("B")->movable);
    EXPECT_TRUE(g.optionForbidden("4-1"));
}

TEST(Scripts, Figure11MirrorWithinTolerance) {
    ASSERT_TRUE(present(11));
    Figure f = script(11);
    // d is (a13a14): from (-2,0.4) to (2.4,4.1). A at exactly 0.04 from it is not on it.
    double dx = 4.4, dy = 3.7, len = std::hypot(dx, dy);
    // The foot is the middle of the segment that defines d, (0.2, 2.25), and the normal has length
    // 1. A multiple of the normal added to the foot is thus exactly that far from d.
    Vec2 foot{0.2, 0.4 + 3.7 * (2.2 / 4.4)};
    Vec2 normal{-dy / len, dx / len};
    // 0.05 and 0.03 lie on either side of the 0.04 tolerance, so tst goes from 0 to 1. Once A
    // counts as being on d, B1 is no longer defined.
    ASSERT_TRUE(f.moveFreePoint("A", foot.x + 0.05 * normal.x, foot.y + 0.05 * normal.y));
    EXPECT_EQ(*f.value("tst"), 0);
    ASSERT_TRUE(f.moveFreePoint("A", foot.x + 0.03 * normal.x, foot.y + 0.03 * normal.y));
    EXPECT_EQ(*f.value("tst"), 1);
    EXPECT_FALSE(f.item("B1")->defined);
}

TEST(Scripts, Figure13TangentPointsAndCompletion) {
    ASSERT_TRUE(present(13));
    Figure f = script(13);
    ASSERT_TRUE(f.item("M1")->defined);
    ASSERT_TRUE(f.item("M2")->defined);
    Vec2 m1 = pointOf(f, "M1");
    ASSERT_TRUE(f.moveFreePoint("M0", m1.x, m1.y));
    EXPECT_EQ(f.test("Teste égalité des valeurs de tst et 1"), 0);
    EXPECT_EQ(*f.value("tst1"), 1);
    EXPECT_EQ(f.test("Teste point M sur (AM)"), 0);
}

TEST(Scripts, Figure9KeepsCAwayFromA) {
    ASSERT_TRUE(present(9));
    Figure f = script(9);
    Vec2 a = pointOf(f, "A");
    // C1 goes to 0.1 from A, but C must stay 0.3 away from it.
    ASSERT_TRUE(f.moveFreePoint("C1", a.x + 0.1, a.y));
    Vec2 c = pointOf(f, "C");
    EXPECT_NEAR(std::hypot(c.x - a.x, c.y - a.y), 0.3, 1e-12);
    // This asks only whether v1 has a value; a value of 0 would pass too.
    EXPECT_TRUE(f.value("v1"));
    EXPECT_TRUE(f.item("m1")->defined);
}

TEST(Scripts, ConstructionChecksOfFigures3And14) {
    ASSERT_TRUE(present(3));
    ASSERT_TRUE(present(14));
    Figure f = script(3);
    EXPECT_NE(f.test("Teste égalité de a'0 et A'"), 0);
    ASSERT_EQ(f.add("A' image de A par la symétrie d'axe d\rB' image de B par la symétrie d'axe "
                    "d"),
              std::nullopt);
    // Results are 0, 1 or 2 and never negative, so a sum of 0 means that both statements hold.
    EXPECT_EQ(f.test("Teste égalité de a'0 et A'") + f.test("Teste égalité de b'0 et B'"), 0);
    EXPECT_EQ(f.test("Teste existence d'un objet [A'B']"), 1);
    // The segment is added with its ends swapped and must still be found as [A'B'].
    ASSERT_EQ(f.add("Segment [B'A']"), std::nullopt);
    EXPECT_EQ(f.test("Teste existence d'un objet [A'B']"), 0);
    Figure g = script(14);
    ASSERT_EQ(g.add("d droite perpendiculaire à (OM) passant par M"), std::nullopt);
    EXPECT_EQ(g.test("Teste point M sur d") + g.test("Teste orthogonalité des droites (OM) et d"),
              0);
}

TEST(Scripts, EveryFreePointCanBeDraggedWithoutNaN) {
    for (int n = 1; n <= 15; ++n) {
        ASSERT_TRUE(present(n)) << n;
        Figure f = script(n);
        for (const FreePoint& p : f.freePoints()) {
            if (!p.movable)
                continue;
            // The list copies p.position before the first drag, so the last drag aims at the place
            // where the point started.
            for (Vec2 w : {Vec2{-100, -100}, Vec2{100, 100}, Vec2{0, 0}, p.position}) {
                f.moveFreePoint(p.name, w.x, w.y);
                auto moved = f.freePoint(p.name);
                // A NaN fails here as well, since every ordered comparison with NaN is false. The
                // 1e-9 leaves room for rounding at the edge of the reach.
                EXPECT_GE(moved->position.x, p.reach.xmin - 1e-9) << n << " " << p.name;
                EXPECT_LE(moved->position.x, p.reach.xmax + 1e-9) << n << " " << p.name;
            }
        }
        for (const DrawItem& item : f.drawItems())
            EXPECT_TRUE(std::isfinite(item.p1.x) && std::isfinite(item.radius)) << item.name;
        // After the drags the text still reads back to itself.
        std::string moved = f.text();
        Figure again;
        EXPECT_TRUE(again.load(moved).empty()) << n;
        EXPECT_EQ(again.text(), moved) << n;
        EXPECT_TRUE(f.restoreMemorised()) << n;
    }
}

} // namespace
} // namespace talvinor::geometry
