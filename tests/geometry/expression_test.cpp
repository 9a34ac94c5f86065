// SPDX-License-Identifier: GPL-3.0-or-later
// The expression cases the scripts rely on: rounded readings, strict snapping, the two-state
// labels and the splitting of names written together.
#include "figure_text.h"

namespace talvinor::geometry {
namespace {

using testing::joinLines;
using testing::loadClean;

// A at the origin and B at distance `ab` on ox, with a reading of AB.
Figure withLength(double ab, const char* reading) {
    // B is loaded as a free point and only then moved to (ab,0), so the reading has to follow the
    // move and see AB equal to `ab`. The move is checked with EXPECT because googletest's fatal
    // assertions need a function that returns void.
    Figure f;
    loadClean(f, joinLines({"A point de coordonnées (0,0) dans le repère Roxy", "B point libre",
                            "xd = " + std::string(reading) + " (unité de longueur Uoxy)"}));
    EXPECT_TRUE(f.moveFreePoint("B", ab, 0));
    return f;
}

// Adding 0.49 before int rounds to the nearest unit with an exact half going down. For AB = 1.03,
// 50AB+0.49 is 51.99, int gives 51 and the division by 20 gives 2.55; for 1.04 it is 52.49, hence
// 52 and 2.6.
TEST(Expressions, RoundedLengthReadings) {
    struct Case {
        const char* reading;
        double ab;
        double expected;
    } cases[] = {
        {"int(50AB+0.49)/20", 1, 2.5},
        {"int(50AB+0.49)/20", 1.03, 2.55},
        {"int(50AB+0.49)/20", 1.04, 2.6},
        {"int(30AB+0.49)/20", 1, 1.5},
    };
    for (const Case& c : cases) {
        Figure f = withLength(c.ab, c.reading);
        EXPECT_DOUBLE_EQ(*f.value("xd"), c.expected) << c.reading << " AB=" << c.ab;
    }
}

// Doubling before int and halving after rounds to half degrees: 42.35 gives 2 x 42.35 + 0.4 =
// 85.1, then 85, then 42.5, while 42.2 gives 84.8, then 84, then 42.
TEST(Expressions, RoundedAngleReadings) {
    struct Case {
        double angle;
        double expected;
    } cases[] = {{42.2, 42}, {42.35, 42.5}, {42.9, 43}};
    for (const Case& c : cases) {
        Figure f;
        loadClean(f, joinLines({"ang = " + std::to_string(c.angle), "v1 = int(2ang+0.4)/2"}));
        EXPECT_DOUBLE_EQ(*f.value("v1"), c.expected) << c.angle;
    }
}

TEST(Expressions, SnappingIsStrict) {
    // Exactly 0.04 apart does not snap; nearer does.
    struct Case {
        double x;
        double tst;
    } cases[] = {{0.04, 0}, {0.0399, 1}, {0.05, 0}, {0, 1}};
    // µ(...) is 1 when its comparison holds and 0 otherwise, so it serves as a switch on the
    // translation: with tst = 1 the vector from X1 to T carries X2 onto T, with tst = 0 the vector
    // is null and X2 stays on X1.
    for (const Case& c : cases) {
        Figure f;
        loadClean(f, joinLines({"T point de coordonnées (0,0) dans le repère Roxy",
                                "X1 point libre", "tst = µ(X1T<0.04) (unité de longueur Uoxy)",
                                "X2 image de X1 par la translation de vecteur tstvec(X1,T)"}));
        // T is the origin, so moving X1 along ox makes the distance X1T equal to the x of the
        // case.
        ASSERT_TRUE(f.moveFreePoint("X1", c.x, 0));
        EXPECT_EQ(*f.value("tst"), c.tst) << c.x;
        EXPECT_EQ(testing::pointOf(f, "X2").x, c.tst == 1 ? 0 : c.x);
    }
}

TEST(Expressions, TwoStateLabelsShowExactlyOne) {
    // Each label has a y divided by an expression that vanishes in one state: with tst = 1,
    // 4.6/(1-tst) divides by zero and h00 is undefined while h'00 sits at 4.6; tst = 0 swaps them.
    for (const char* tst : {"0", "1"}) {
        Figure f;
        loadClean(f, joinLines({std::string("tst = ") + tst,
                                "h00 point de coordonnées (-2.5,4.6/(1-tst)) dans le repère Roxy",
                                "h'00 point de coordonnées (-2.5,4.6/tst) dans le repère Roxy"}));
        // An undefined object is still returned by item(), with its `defined` flag down, so the
        // result can be dereferenced in both states.
        bool first = f.item("h00")->defined;
        bool second = f.item("h'00")->defined;
        EXPECT_NE(first, second) << tst;
        EXPECT_EQ(first, std::string(tst) == "0");
        // The value of an undefined object is not a number either.
        EXPECT_EQ(f.test("Teste point h00 sur ox"), 1);
    }
}

// Names are chosen so that a greedy split goes wrong. Aa is a point too, yet "Aa20" must be read
// as A and a20, giving 2, not as Aa followed by 20. A leading number stays a factor: "2M0M1" is 2
// x 3 = 6.
TEST(Expressions, NamesWrittenTogether) {
    Figure f;
    loadClean(f, joinLines({
                     "A point de coordonnées (0,0) dans le repère Roxy",
                     "A' point de coordonnées (3,0) dans le repère Roxy",
                     "B1 point de coordonnées (3,4) dans le repère Roxy",
                     "a20 point de coordonnées (0,2) dans le repère Roxy",
                     "A1 point de coordonnées (1,0) dans le repère Roxy",
                     "a14 point de coordonnées (1,5) dans le repère Roxy",
                     "M0 point de coordonnées (0,1) dans le repère Roxy",
                     "M1 point de coordonnées (0,4) dans le repère Roxy",
                     "P point de coordonnées (6,8) dans le repère Roxy",
                     "H point de coordonnées (6,0) dans le repère Roxy",
                     "Aa point de coordonnées (9,9) dans le repère Roxy",
                 }));
    struct Case {
        const char* expr;
        double value;
    } cases[] = {
        {"A'B1", 4},
        {"Aa20", 2},
        {"A1a14", 5},
        {"M0M1", 3},
        {"PH", 8},
        {"50A'B1", 200},
        {"2M0M1", 6},
        {"(1/PH)A'B1", 0.5},
        {"AA'", 3},
        {"min(A1a14,PH)-1", 4},
        {"max(1,2)+int(-0.5)", 1},
    };
    // The same name r is redefined by each case, so a refused line must stop the test before the
    // value of the previous case is compared. In the last case the result 1 is 2 + (-1): int goes
    // down to the lower integer, not towards zero.
    for (const Case& c : cases) {
        ASSERT_EQ(f.add(std::string("r = ") + c.expr), std::nullopt) << c.expr;
        EXPECT_DOUBLE_EQ(*f.value("r"), c.value) << c.expr;
    }
}

// A name or number written against vec must be split off as its factor, as in tstvec or v1vec. For
// ((1-v1)tst)vec(A,B)/2+v1vec(A,A3), 0.5 x (4,0) / 2 gives (1,0), 0.5 x (0,2) gives (0,1), and the
// sum is (1,1).
TEST(Expressions, FactorsBeforeVectors) {
    Figure f;
    loadClean(f, joinLines({
                     "tst = 1",
                     "v1 = 0.5",
                     "ry = 2",
                     "ang = 10",
                     "A point de coordonnées (0,0) dans le repère Roxy",
                     "B point de coordonnées (4,0) dans le repère Roxy",
                     "A3 point de coordonnées (0,2) dans le repère Roxy",
                     "O point de coordonnées (0,0) dans le repère Roxy",
                     "M point de coordonnées (0,3) dans le repère Roxy",
                     "a05 point de coordonnées (1,1) dans le repère Roxy",
                 }));
    struct Case {
        const char* vector;
        double x;
        double y;
    } cases[] = {
        {"tstvec(B,A)", -4, 0},
        {"1.1vec(O,a05)", 1.1, 1.1},
        {"(0.3/OM)vec(O,M)", 0, 0.3},
        {"((1-v1)tst)vec(A,B)/2+v1vec(A,A3)", 1, 1},
        {"ryvec(A,B)/dist(A,B)", 2, 0},
        {"µ(ang>=0)vec(A,B)+µ(ang<0)vec(A,A3)", 4, 0},
        {"µ(ang<0 ou AB>=4)vec(A,A3)", 0, 2},
        {"2vec(i)-vec(j)", 2, -1},
    };
    for (const Case& c : cases) {
        // A is the origin, so the image X has the components of the vector itself as its
        // coordinates.
        ASSERT_EQ(f.add(std::string("X image de A par la translation de vecteur ") + c.vector),
                  std::nullopt)
            << c.vector;
        Vec2 p = testing::pointOf(f, "X");
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.vector;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.vector;
    }
}

// A and B coincide, so AB is 0: 1/AB has no value, and s and then C inherit that through the
// chain. The line, the ray point and the circle fail directly, having no direction or a null
// radius.
TEST(Expressions, UndefinedStatesPropagate) {
    Figure f;
    loadClean(f, joinLines({"A point de coordonnées (0,0) dans le repère Roxy",
                            "B point de coordonnées (0,0) dans le repère Roxy", "r = 1/AB",
                            "s = r+1", "C point de coordonnées (s,0) dans le repère Roxy",
                            "d droite (AB)", "D sur demi-droite [AB), distance à l'origine 1",
                            "k cercle de centre A passant par B"}));
    EXPECT_EQ(f.value("r"), std::nullopt);
    EXPECT_EQ(f.value("s"), std::nullopt);
    for (const char* name : {"C", "d", "D", "k"})
        EXPECT_FALSE(f.item(name)->defined) << name;
    // Undefined objects are listed for drawing but flagged, so they are not drawn.
    for (const DrawItem& item : f.drawItems()) {
        if (item.name != "A" && item.name != "B") {
            EXPECT_FALSE(item.defined) << item.name;
        }
    }
}

} // namespace
} // namespace talvinor::geometry
