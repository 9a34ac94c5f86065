// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviours each script is built for, at the edges where a slip in a script would show.
#include "loaded_figure.h"

#include <cmath>
#include <numbers>
#include <ostream>

namespace talvinor::scripts::testing {
namespace {

// Places a drag may try, far outside every frame as well as inside.
const std::vector<Vec2> dragPlaces = {{-10, -10}, {10, 10}, {-10, 10}, {10, -10},
                                      {0, 0},     {0.5, 2}, {-1, 3},   {2, 1}};

TEST(Figure2, AxisAndPerpendicularBisectorAreOneLine) {
    auto f = loadFigure(2);
    for (const auto& p : dragPlaces) {
        ASSERT_TRUE(f.moveFreePoint("A", p.x, p.y));
        EXPECT_EQ(f.test("Teste égalité de d et d'"), 0) << p.x << " " << p.y;
    }
}

struct AxisCase {
    double offset; // distance from A to (d), measured along its normal
    bool onAxis;
};

void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << "offset " << c.offset;
}

class Figure11 : public ::testing::TestWithParam<AxisCase> {};

// Within 0.04 of (d), A1 goes to the foot of A on (d), B vanishes and the other sentence shows.
TEST_P(Figure11, MarksAOnTheAxisWithinTheSnappingDistance) {
    const auto& c = GetParam();
    auto f = loadFigure(11);
    const Vec2 foot = at(f, "A3");
    // The unit normal of (d), from a13 (-2, 0.4) to a14 (2.4, 4.1).
    const double len = std::hypot(4.4, 3.7);
    const Vec2 normal{-3.7 / len, 4.4 / len};
    const Vec2 a{foot.x + c.offset * normal.x, foot.y + c.offset * normal.y};
    ASSERT_TRUE(f.moveFreePoint("A", a.x, a.y));
    ASSERT_LT(distance(at(f, "A"), a), 1e-9);
    EXPECT_EQ(valueOf(f, "tst"), c.onAxis ? 1 : 0);
    EXPECT_EQ(labelOf(f, "A1"), "A");
    EXPECT_EQ(isDefined(f, "h00"), c.onAxis);
    EXPECT_EQ(isDefined(f, "h01"), !c.onAxis);
    EXPECT_EQ(isDefined(f, "B1"), !c.onAxis);
    if (c.onAxis) {
        EXPECT_LT(distance(at(f, "A1"), foot), 1e-9);
    } else {
        EXPECT_LT(distance(at(f, "A1"), a), 1e-9);
        EXPECT_LT(distance(at(f, "B1"), at(f, "B")), 1e-9);
        EXPECT_EQ(labelOf(f, "B1"), "B");
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, Figure11,
                         ::testing::Values(AxisCase{0.5, false}, AxisCase{-0.5, false},
                                           AxisCase{0.05, false}, AxisCase{-0.041, false},
                                           AxisCase{0.039, true}, AxisCase{-0.03, true},
                                           AxisCase{0, true}));

TEST(Figure13, BothContactPointsExistWhereverTheDataGo) {
    auto f = loadFigure(13);
    const std::vector<Vec2> centres = {{1, 3}, {2, 2}, {1, 2}, {2, 3}, {1.5, 2.5}};
    const std::vector<Vec2> apexes = {{-2, 4}, {-2, 1}, {-2, 2.5}};
    for (const auto& o : centres) {
        for (const auto& a : apexes) {
            for (double radius : {0.8, 1.6}) {
                ASSERT_TRUE(f.moveFreePoint("O", o.x, o.y));
                ASSERT_TRUE(f.moveFreePoint("A", a.x, a.y));
                ASSERT_TRUE(f.moveFreePoint("P", o.x + radius, o.y));
                EXPECT_NEAR(distance(at(f, "P"), at(f, "O")), radius, 1e-9);
                EXPECT_TRUE(isDefined(f, "M1") && isDefined(f, "M2"))
                    << o.x << "," << o.y << " " << a.x << "," << a.y << " r " << radius;
            }
        }
    }
}

TEST(Figure13, SnapsOnlyNearerThanTheSnappingDistance) {
    auto f = loadFigure(13);
    const auto o = at(f, "O");
    const auto m1 = at(f, "M1");
    const double r = distance(o, m1);
    const double angle = std::atan2(m1.y - o.y, m1.x - o.x);
    // Chords of 0.03 and 0.05 either side of M1 on the circle.
    for (const auto& [chord, snaps] : {std::pair{0.03, true}, {0.05, false}}) {
        const double turn = 2 * std::asin(chord / (2 * r));
        for (double sign : {1.0, -1.0}) {
            const double t = angle + sign * turn;
            ASSERT_TRUE(f.moveFreePoint("M0", o.x + r * std::cos(t), o.y + r * std::sin(t)));
            EXPECT_EQ(valueOf(f, "tst"), snaps ? 1 : 0) << chord;
            EXPECT_EQ(valueOf(f, "tst1"), snaps ? 1 : 0) << chord;
            EXPECT_EQ(isDefined(f, "N"), !snaps) << chord;
        }
    }
}

TEST(Figure15, AngleAndArcStayInTheirRanges) {
    auto f = loadFigure(15);
    const Vec2 o{-3.5, 0};
    const double radius = 0.66 * 8.5;
    for (const auto& side : dragPlaces) {
        ASSERT_TRUE(f.moveFreePoint("a05", side.x, side.y));
        const double ang = valueOf(f, "ang");
        EXPECT_GE(ang, 30 - 1e-9);
        EXPECT_LE(ang, 105 + 1e-9);
        for (const auto& p : dragPlaces) {
            ASSERT_TRUE(f.moveFreePoint("P0", p.x, p.y));
            const auto p0 = at(f, "P0");
            EXPECT_NEAR(distance(p0, o), radius, 1e-9);
            const double at0 = std::atan2(p0.y - o.y, p0.x - o.x) * 180 / std::numbers::pi;
            EXPECT_GE(at0, -1e-9);
            EXPECT_LE(at0, ang + 1e-9);
        }
        const auto p1 = at(f, "P1");
        EXPECT_NEAR(distance(p1, o), radius, 1e-9);
        EXPECT_NEAR(std::atan2(p1.y - o.y, p1.x - o.x) * 180 / std::numbers::pi, ang / 2, 1e-9);
    }
}

TEST(Figure15, GreyCircleOffTheBisectorGreenOnIt) {
    auto f = loadFigure(15);
    EXPECT_TRUE(isDefined(f, "c"));
    EXPECT_FALSE(isDefined(f, "c'"));
    EXPECT_FALSE(isDefined(f, "a21"));
    const auto p1 = at(f, "P1");
    ASSERT_TRUE(f.moveFreePoint("P0", p1.x, p1.y));
    EXPECT_FALSE(isDefined(f, "c"));
    EXPECT_TRUE(isDefined(f, "c'"));
    EXPECT_TRUE(isDefined(f, "a21"));
    EXPECT_EQ(labelOf(f, "a21"), "\u00A0P est un point de la bissectrice de ^xOy");
    EXPECT_EQ(labelOf(f, "a26"), "y\u00A0");
}

// C glued to C1 on the chord of (AB) between the four bounding lines of each figure.
struct ChordCase {
    int figure;
    Vec2 topLeft, topRight, bottomRight; // a04, a14, a05
    Vec2 leftLow;                        // a13
};

void PrintTo(const ChordCase& c, std::ostream* os) {
    *os << "figure " << c.figure;
}

class ChordOfAB : public ::testing::TestWithParam<ChordCase> {};

// Which side of the line PQ the point X lies on: positive on the left looking from P to Q.
double side(Vec2 p, Vec2 q, Vec2 x) {
    return (q.x - p.x) * (x.y - p.y) - (q.y - p.y) * (x.x - p.x);
}

TEST_P(ChordOfAB, CStaysOnABInsideTheFourLines) {
    const auto& c = GetParam();
    auto f = loadFigure(c.figure);
    // The last two push A and B against the facing sides of their frames, so (AB) stands on
    // the vertical x = 0, parallel to the left bounding line (a04a13) of figure 8: the chord's
    // lower end is then where (AB) meets ox.
    const std::vector<std::pair<Vec2, Vec2>> ab = {{{-1.5, 2.4}, {2, 2.6}},
                                                   {{-0.1, 1.5}, {0.1, 3.6}},
                                                   {{-0.7, 2}, {1, 3}},
                                                   {{5, 2}, {-5, 3}},
                                                   {{0, 1.5}, {0, 3.6}}};
    for (const auto& [a, b] : ab) {
        SCOPED_TRACE(::testing::Message()
                     << "A " << a.x << "," << a.y << " B " << b.x << "," << b.y);
        ASSERT_TRUE(f.moveFreePoint("A", a.x, a.y));
        ASSERT_TRUE(f.moveFreePoint("B", b.x, b.y));
        for (const auto& p : dragPlaces) {
            ASSERT_TRUE(f.moveFreePoint("C1", p.x, p.y));
            const auto pc = at(f, "C");
            EXPECT_LT(distance(pc, at(f, "C1")), 1e-9);
            EXPECT_EQ(f.test("Teste point C sur (AB)"), 0);
            const double eps = 1e-9;
            EXPECT_LE(pc.y, c.topLeft.y + eps);
            EXPECT_GE(pc.y, -eps);
            EXPECT_GE(side(c.topLeft, c.leftLow, pc), -eps);
            EXPECT_LE(side(c.topRight, c.bottomRight, pc), eps);
        }
        // The reload the program makes after a check keeps C where it stood.
        const auto before = at(f, "C");
        reload(f);
        EXPECT_EQ(at(f, "C").x, before.x);
        EXPECT_EQ(at(f, "C").y, before.y);
    }
}

// Both points against the facing sides of their frames: the chord runs along x = 0 from ox to
// the top line y = 4.1, and C moves along all of it.
TEST(Figure8, ChordStaysWhenAAndBStandOnOneVertical) {
    auto f = loadFigure(8);
    ASSERT_TRUE(f.moveFreePoint("A", 5, 2));
    ASSERT_TRUE(f.moveFreePoint("B", -5, 3));
    ASSERT_EQ(at(f, "A").x, 0);
    ASSERT_EQ(at(f, "B").x, 0);
    EXPECT_NEAR(distance(at(f, "a25"), {0, 0}), 0, 1e-12);
    EXPECT_NEAR(distance(at(f, "a24"), {0, 4.1}), 0, 1e-12);
    EXPECT_TRUE(isDefined(f, "[a24a25]"));
    ASSERT_TRUE(f.moveFreePoint("C1", -3, -3));
    EXPECT_NEAR(distance(at(f, "C"), {0, 0}), 0, 1e-12);
    ASSERT_TRUE(f.moveFreePoint("C1", 3, 9));
    EXPECT_NEAR(distance(at(f, "C"), {0, 4.1}), 0, 1e-12);
    EXPECT_EQ(f.test("Teste point C sur (AB)"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ChordOfAB,
    ::testing::Values(ChordCase{4, {-3, 4.1}, {2.4, 4.1}, {4, -0.2}, {-2, 0.4}},
                      ChordCase{8, {-2, 4.1}, {2.4, 4.1}, {3, -0.2}, {-2, 0.4}}));

class AngleFloor : public ::testing::TestWithParam<int> {};

TEST_P(AngleFloor, CNeverNearerThan03ToA) {
    auto f = loadFigure(GetParam());
    const auto a = at(f, "A");
    for (const auto& [dx, dy] : {std::pair{0.1, 0.05}, {0.2, -0.1}, {-0.05, -0.2}}) {
        ASSERT_TRUE(f.moveFreePoint("C1", a.x + dx, a.y + dy));
        const auto c1 = at(f, "C1");
        const auto c = at(f, "C");
        ASSERT_LT(distance(a, c1), 0.3);
        EXPECT_NEAR(distance(a, c), 0.3, 1e-9);
        // On the ray [AC1): the same direction.
        const double cross = (c1.x - a.x) * (c.y - a.y) - (c1.y - a.y) * (c.x - a.x);
        const double dot = (c1.x - a.x) * (c.x - a.x) + (c1.y - a.y) * (c.y - a.y);
        EXPECT_NEAR(cross, 0, 1e-9);
        EXPECT_GT(dot, 0);
    }
    ASSERT_TRUE(f.moveFreePoint("C1", a.x + 1, a.y - 0.8));
    EXPECT_LT(distance(at(f, "C"), at(f, "C1")), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Figures, AngleFloor, ::testing::Values(9, 10));

TEST_P(AngleFloor, MeasureReadInHalfDegrees) {
    auto f = loadFigure(GetParam());
    reload(f);
    const double ang = valueOf(f, "ang");
    EXPECT_GT(ang, 30);
    EXPECT_LT(ang, 120);
    EXPECT_EQ(valueOf(f, "v1"), std::floor(2 * ang + 0.4) / 2);
    EXPECT_TRUE(isDefined(f, "m1"));
    EXPECT_EQ(f.kindOf("m1"), geometry::ObjectKind::Arc);
}

struct AngleReading {
    int figure;
    double degrees;
    double v1;
};

void PrintTo(const AngleReading& c, std::ostream* os) {
    *os << "figure " << c.figure << ", " << c.degrees << " degrees";
}

class HalfDegreeReading : public ::testing::TestWithParam<AngleReading> {};

// v1 drops an excess below 0.3 degree over a multiple of 0.5 and rounds up from 0.3.
TEST_P(HalfDegreeReading, RoundsTheAngleAsTheProofQuotesIt) {
    const auto& c = GetParam();
    auto f = loadFigure(c.figure);
    const Vec2 a{-1, 2.5};
    const double t = -c.degrees * std::numbers::pi / 180;
    ASSERT_TRUE(f.moveFreePoint("A", a.x, a.y));
    ASSERT_TRUE(f.moveFreePoint("B", 1.5, 2.5));
    ASSERT_TRUE(f.moveFreePoint("C1", a.x + 1.5 * std::cos(t), a.y + 1.5 * std::sin(t)));
    reload(f);
    EXPECT_NEAR(valueOf(f, "ang"), c.degrees, 1e-9);
    EXPECT_EQ(valueOf(f, "v1"), c.v1);
}

INSTANTIATE_TEST_SUITE_P(Figures, HalfDegreeReading,
                         ::testing::Values(AngleReading{9, 42.2, 42}, AngleReading{9, 42.28, 42},
                                           AngleReading{9, 42.32, 42.5},
                                           AngleReading{9, 42.35, 42.5}, AngleReading{9, 42.9, 43},
                                           AngleReading{10, 42.2, 42}, AngleReading{10, 42.28, 42},
                                           AngleReading{10, 42.32, 42.5},
                                           AngleReading{10, 42.35, 42.5},
                                           AngleReading{10, 42.9, 43}));

struct LengthReading {
    int figure;
    Vec2 a;
    Vec2 b;
    double xd;
};

void PrintTo(const LengthReading& c, std::ostream* os) {
    *os << "figure " << c.figure << ", expecting " << c.xd;
}

class TwentiethReading : public ::testing::TestWithParam<LengthReading> {};

TEST_P(TwentiethReading, StatesTheLengthInStepsOf005) {
    const auto& c = GetParam();
    auto f = loadFigure(c.figure);
    ASSERT_TRUE(f.moveFreePoint("A", c.a.x, c.a.y));
    ASSERT_TRUE(f.moveFreePoint("B", c.b.x, c.b.y));
    reload(f);
    EXPECT_LT(distance(at(f, "B"), c.b), 1e-9);
    EXPECT_DOUBLE_EQ(valueOf(f, "xd"), c.xd);
}

// AB of 1, 1.03 and 1.04 along a slope of 60 degrees from A (-0.5, 2.4) in figure 3.
LengthReading figure3Length(double ab, double xd) {
    return {3, {-0.5, 2.4}, {-0.5 + ab / 2, 2.4 + ab * std::sqrt(3.0) / 2}, xd};
}

INSTANTIATE_TEST_SUITE_P(Figures, TwentiethReading,
                         ::testing::Values(figure3Length(1, 2.5), figure3Length(1.03, 2.55),
                                           figure3Length(1.04, 2.6),
                                           LengthReading{7, {-0.5, 2}, {0.5, 2}, 1.5}));

} // namespace
} // namespace talvinor::scripts::testing
