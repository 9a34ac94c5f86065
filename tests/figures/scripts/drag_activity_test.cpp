// SPDX-License-Identifier: GPL-3.0-or-later
// The drag activities: the pupil's point on its target makes tst 1, off it tst 0; and the lines
// the program sends after success leave the figure solved, also across a reload.
#include "loaded_figure.h"

#include <ostream>

namespace talvinor::scripts::testing {
namespace {

struct DragCase {
    int figure;
    const char* moved;  // the free point the pupil's drag moves
    const char* target; // where it must go
    const char* shown;  // the point the pupil sees on the target once snapped, if any
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << "figure " << c.figure << ", " << c.moved << " onto " << c.target;
}

class DragActivity : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragActivity, TargetReachedOnlyWhenThePointIsOnIt) {
    const auto& c = GetParam();
    auto f = loadFigure(c.figure);
    ASSERT_NE(f.test(tstIsOne), 0);
    const auto target = at(f, c.target);

    // Released a little off the target, inside the snapping distance.
    ASSERT_TRUE(f.moveFreePoint(c.moved, target.x + 0.02, target.y + 0.01));
    EXPECT_EQ(f.test(tstIsOne), 0);
    if (c.shown) {
        EXPECT_LT(distance(at(f, c.shown), at(f, c.target)), 1e-9);
    }

    ASSERT_TRUE(f.moveFreePoint(c.moved, target.x + 0.3, target.y - 0.2));
    EXPECT_NE(f.test(tstIsOne), 0);
    if (c.shown) {
        EXPECT_GT(distance(at(f, c.shown), at(f, c.target)), 0.04);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, DragActivity,
    ::testing::Values(DragCase{1, "B1", "A'", "B"}, DragCase{2, "B1", "A'", "B"},
                      DragCase{5, "B1", "A'", "B"}, DragCase{6, "B1", "A'", "B"},
                      DragCase{11, "A", "A3", nullptr}, DragCase{13, "M0", "M1", "M"},
                      DragCase{13, "M0", "M2", "M"}, DragCase{15, "P0", "P1", "P"}));

// The completion lines of activities 1, 2, 5 and 6, and the new text of h00.
struct MirrorCase {
    int figure;
    const char* conclusion;
};

void PrintTo(const MirrorCase& c, std::ostream* os) {
    *os << "figure " << c.figure;
}

class MirrorCompletion : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(MirrorCompletion, FreezesBOnTheImageOfA) {
    const auto& c = GetParam();
    auto f = loadFigure(c.figure);
    const auto image = at(f, "A'");
    ASSERT_TRUE(f.moveFreePoint("B1", image.x, image.y));
    ASSERT_EQ(f.test(tstIsOne), 0);

    send(f, "segment [AB]\r   Objet dessinable [AB], particularités: bleu");
    send(f, "Le point B doit coller au point A'");
    send(f, "   Objet dessinable A', particularités: non dessiné");
    send(f, "   Objet dessinable A'1, particularités: non dessiné");
    send(f, "   Objet dessinable B, particularités: marque épaisse");
    send(f, std::string("A la place de h00, afficher: ") + c.conclusion);
    send(f, "Objets libres bloqués: B");
    send(f, "Options interdites: 2,3,4,5,6");
    reload(f);

    const auto b = f.freePoint("B");
    ASSERT_TRUE(b.has_value());
    EXPECT_FALSE(b->movable);
    EXPECT_FALSE(f.moveFreePoint("B", 0, 0));
    EXPECT_LT(distance(at(f, "B"), at(f, "A'")), 1e-9);
    ASSERT_TRUE(isDefined(f, "[AB]"));
    EXPECT_TRUE(f.item("A'")->style.hidden);
    EXPECT_TRUE(f.item("A'1")->style.hidden);
    EXPECT_EQ(labelOf(f, "h00"), c.conclusion);

    // A moved afterwards takes B along, and the conclusion is the sentence then shown.
    const auto a = at(f, "A");
    ASSERT_TRUE(f.moveFreePoint("A", a.x + 0.2, a.y - 0.2));
    EXPECT_LT(distance(at(f, "B"), at(f, "A'")), 1e-9);
    EXPECT_TRUE(isDefined(f, "h00"));
    EXPECT_FALSE(isDefined(f, "h'00"));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, MirrorCompletion,
    ::testing::Values(MirrorCase{1, "A et B sont symétriques par rapport à (d)"},
                      MirrorCase{2, "d est la médiatrice du segment [AB]"},
                      MirrorCase{5, "B est le symétrique de A par rapport au point O"},
                      MirrorCase{6, "O est le milieu du segment [AB]"}));

TEST(InvariantPointCompletion, PutsA1OnItsPointOfTheAxis) {
    auto f = loadFigure(11);
    const auto onAxis = at(f, "A3");
    ASSERT_TRUE(f.moveFreePoint("A", onAxis.x + 0.01, onAxis.y));
    ASSERT_EQ(f.test(tstIsOne), 0);
    send(f, "v1 = 1");
    send(f, "tst = 1");
    send(f, "   Objet dessinable A1, particularités: rouge, marque épaisse, nom au-dessus, nom à "
            "gauche");
    send(f, "Options interdites: 2,3,4,5,6");
    reload(f);
    EXPECT_LT(distance(at(f, "A1"), onAxis), 1e-9);
    // Fixed in its solved state: moving A away changes neither tst nor A1.
    ASSERT_TRUE(f.moveFreePoint("A", 1.5, 1));
    EXPECT_EQ(f.test(tstIsOne), 0);
    EXPECT_LT(distance(at(f, "A1"), onAxis), 1e-9);
    EXPECT_TRUE(isDefined(f, "h00"));
    EXPECT_FALSE(isDefined(f, "h01"));
}

// Activity 13 reads tst1 after a reload to learn which contact point was reached.
struct TangentCase {
    const char* contact;
    double tst1;
};

void PrintTo(const TangentCase& c, std::ostream* os) {
    *os << "contact " << c.contact;
}

class TangentCompletion : public ::testing::TestWithParam<TangentCase> {};

TEST_P(TangentCompletion, PutsMOnTheContactPointReached) {
    const auto& c = GetParam();
    auto f = loadFigure(13);
    const auto contact = at(f, c.contact);
    ASSERT_TRUE(f.moveFreePoint("M0", contact.x, contact.y));
    ASSERT_EQ(f.test(tstIsOne), 0);
    reload(f);
    const double t = valueOf(f, "tst1");
    EXPECT_EQ(t, c.tst1);
    send(f, "tst = 1");
    send(f, "   Objet dessinable M0, particularités: non dessiné");
    send(f, t == 1 ? "M image de M0 par la translation de vecteur vec(M0,M1)"
                   : "M image de M0 par la translation de vecteur vec(M0,M2)");
    send(f, "   Objet dessinable M, particularités: marque épaisse");
    send(f, "Options interdites: 2,3,4,5,6");
    reload(f);
    EXPECT_LT(distance(at(f, "M"), at(f, c.contact)), 1e-9);
    EXPECT_TRUE(f.item("M0")->style.hidden);
    // (AM) stays tangent wherever M0 goes now: the second meeting point N is gone.
    ASSERT_TRUE(f.moveFreePoint("M0", at(f, "O").x + 5, at(f, "O").y));
    EXPECT_LT(distance(at(f, "M"), at(f, c.contact)), 1e-9);
    EXPECT_FALSE(isDefined(f, "N"));
    EXPECT_TRUE(isDefined(f, "h01"));
    EXPECT_FALSE(isDefined(f, "h02"));
}

INSTANTIATE_TEST_SUITE_P(BothContacts, TangentCompletion,
                         ::testing::Values(TangentCase{"M1", 1}, TangentCase{"M2", 0}));

TEST(BisectorCompletion, PutsPOnTheBisector) {
    auto f = loadFigure(15);
    const auto p1 = at(f, "P1");
    ASSERT_TRUE(f.moveFreePoint("P0", p1.x, p1.y));
    ASSERT_EQ(f.test(tstIsOne), 0);
    send(f, "tst = 1");
    send(f, "P image de P0 par la translation de vecteur vec(P0,P1)");
    send(f, "   Objet dessinable P0, particularités: non dessiné");
    send(f, "   Objet dessinable P, particularités: marque épaisse");
    send(f, "Options interdites: 2,3,4,5,6");
    reload(f);
    EXPECT_TRUE(f.item("P0")->style.hidden);
    // Wherever P0 and the side go, P stays on the bisector and the green circle shows.
    const auto a05 = at(f, "a05");
    ASSERT_TRUE(f.moveFreePoint("a05", a05.x - 1, a05.y));
    ASSERT_TRUE(f.moveFreePoint("P0", 5, 0));
    EXPECT_LT(distance(at(f, "P"), at(f, "P1")), 1e-9);
    EXPECT_TRUE(isDefined(f, "c'"));
    EXPECT_FALSE(isDefined(f, "c"));
    EXPECT_TRUE(isDefined(f, "a21"));
}

} // namespace
} // namespace talvinor::scripts::testing
