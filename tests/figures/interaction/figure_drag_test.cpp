// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_fixture.h"
#include "figures/interaction/keyboard_step.h"
#include "figures/interaction/normal_mode.h"
#include "figures/interaction/point_picker.h"

#include <QImage>
#include <QLineF>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace talvinor::figures {
namespace {

using testing_support::sendMouse;

const QString reached = QStringLiteral("Teste égalité des valeurs de tst et 1");

// A pupil's task: take the point seen as `pressed`, bring the free point `moved` onto the
// target (a named point of the figure, else the given place), and check that tst follows.
struct DragCase {
    int figure;
    const char* pressed;
    const char* moved;
    const char* target;
    geometry::Vec2 place;
    const char* onCircle; // the circle or arc the moved point must stay on, when it has one
};

std::optional<geometry::Vec2> placeOf(FigureControl& control, const std::string& name) {
    const auto item = control.modeHost().figure().item(name);
    if (!item || !item->defined)
        return std::nullopt;
    return item->p1;
}

geometry::Vec2 targetOf(FigureControl& control, const DragCase& c) {
    if (c.target)
        return placeOf(control, c.target).value_or(geometry::Vec2{1e9, 1e9});
    return c.place;
}

// After each step of a drag: nothing drawn is NaN, the point keeps to its constraint and the
// framing has not moved.
void checkInvariants(FigureControl& control, const DragCase& c, const ViewMapping& framing) {
    EXPECT_TRUE(testing_support::sceneIsFinite(control));
    EXPECT_EQ(control.view(), framing);
    const auto point = control.modeHost().figure().freePoint(c.moved);
    ASSERT_TRUE(point);
    const double eps = 1e-9;
    EXPECT_GE(point->position.x, point->reach.xmin - eps);
    EXPECT_LE(point->position.x, point->reach.xmax + eps);
    EXPECT_GE(point->position.y, point->reach.ymin - eps);
    EXPECT_LE(point->position.y, point->reach.ymax + eps);
    if (c.onCircle) {
        const auto circle = control.modeHost().figure().item(c.onCircle);
        ASSERT_TRUE(circle && circle->defined);
        EXPECT_NEAR(
            std::hypot(point->position.x - circle->centre.x, point->position.y - circle->centre.y),
            circle->radius, 1e-9);
    }
}

class PupilDrag : public testing::TestWithParam<DragCase> {};

TEST_P(PupilDrag, DraggingThePointOntoItsTargetSolvesTheFigure) {
    const DragCase& c = GetParam();
    auto control = testing_support::loadedFigure(c.figure, QSize(900, 600));
    ASSERT_TRUE(control) << "figure " << c.figure << " did not load";
    ASSERT_NE(control->resultat_test(reached), 0);

    const ViewMapping framing = control->view();
    const QPointF start = framing.toPixel(*placeOf(*control, c.pressed));
    const QPointF end = framing.toPixel(targetOf(*control, c));

    sendMouse(*control, QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(control->cursor().shape(), Qt::OpenHandCursor);
    sendMouse(*control, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(control->isDragging());
    EXPECT_EQ(control->cursor().shape(), Qt::ClosedHandCursor);
    // A wide detour first, out of the control and back, then onto the target.
    const QPointF detour[] = {start + QPointF(-2000, 300), start + QPointF(40, -25),
                              (start + end) / 2.0, end};
    for (const QPointF at : detour) {
        sendMouse(*control, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        checkInvariants(*control, c, framing);
    }
    sendMouse(*control, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(control->isDragging());
    EXPECT_EQ(control->cursor().shape(), Qt::OpenHandCursor);
    EXPECT_EQ(control->resultat_test(reached), 0);
    checkInvariants(*control, c, framing);

    // Once let go, moving the pointer no longer moves anything.
    const auto before = control->modeHost().figure().freePoint(c.moved)->position;
    sendMouse(*control, QEvent::MouseMove, end + QPointF(60, 60), Qt::NoButton, Qt::NoButton);
    const auto after = control->modeHost().figure().freePoint(c.moved)->position;
    EXPECT_EQ(before.x, after.x);
    EXPECT_EQ(before.y, after.y);
}

// Fig. 11's target is the point of (d) at x = 0, inside the frame where A runs.
const DragCase pupilDrags[] = {
    {1, "B", "B1", "A'", {}, nullptr},
    {2, "B", "B1", "A'", {}, nullptr},
    {5, "B", "B1", "A'", {}, nullptr},
    {6, "B", "B1", "A'", {}, nullptr},
    {11, "A1", "A", nullptr, {0.0, 0.4 + 3.7 / 4.4 * 2.0}, nullptr},
    {13, "M", "M0", "M1", {}, "c"},
    {13, "M", "M0", "M2", {}, "c"},
    {15, "P", "P0", "P1", {}, "a10"},
};

INSTANTIATE_TEST_SUITE_P(Figures, PupilDrag, testing::ValuesIn(pupilDrags),
                         [](const testing::TestParamInfo<DragCase>& param) {
                             return "figure" + std::to_string(param.param.figure) + "_" +
                                    std::to_string(param.index);
                         });

// Where the pupil leaves a point of figure 1: on a label, or where something else is drawn.
struct Covering {
    const char* what;
    const char* pressed;
    const char* onLabelOf; // the point whose label it is left on; null: left at place
    geometry::Vec2 place;
    const char* alsoThere; // the point whose mark comes there too, when there is one
};

void PrintTo(const Covering& c, std::ostream* os) {
    *os << c.what;
}

class MovedPointSeen : public testing::TestWithParam<Covering> {};

// B left on the label « (d) », A left on the axis where the cross of its image A' comes onto
// it: their discs still show whole.
TEST_P(MovedPointSeen, ItsDiscShowsWholeWhateverComesOverIt) {
    const Covering& c = GetParam();
    auto control = testing_support::loadedFigure(1, QSize(900, 600));
    ASSERT_TRUE(control) << "figure 1 did not load";
    const ViewMapping view = control->view();
    QPointF target = view.toPixel(c.place);
    for (const Scene::Label& label : control->scene().labels) {
        if (c.onLabelOf && label.point == c.onLabelOf)
            target = label.box.center();
    }
    const QPointF start = view.toPixel(*placeOf(*control, c.pressed));
    testing_support::dragBy(*control, start, target - start);

    const auto markOf = [&](const char* point) -> std::optional<Scene::Mark> {
        for (const Scene::Mark& mark : control->scene().marks) {
            if (mark.point == point)
                return mark;
        }
        return std::nullopt;
    };
    const auto moved = markOf(c.pressed);
    ASSERT_TRUE(moved);
    ASSERT_LT(QLineF(moved->at, target).length(), 1.0);
    if (c.alsoThere) {
        const auto other = markOf(c.alsoThere);
        ASSERT_TRUE(other);
        ASSERT_LT(QLineF(other->at, target).length(), 1.0);
    }
    QImage image(control->size(), QImage::Format_ARGB32);
    control->render(&image);
    const auto [inked, all] = testing_support::inkedAround(
        image, moved->at, control->metrics().thickRadius * 0.6, moved->ink);
    EXPECT_GT(all, 4);
    EXPECT_EQ(inked, all);
}

INSTANTIATE_TEST_SUITE_P(
    Figure1, MovedPointSeen,
    testing::Values(Covering{"BOnTheLabelOfD", "B", "a14", {}, nullptr},
                    Covering{"AOnTheAxis", "A", nullptr, {-0.5, 0.4 + 3.7 / 4.4 * 1.5}, "A'1"}),
    [](const testing::TestParamInfo<Covering>& param) { return std::string(param.param.what); });

class PupilKeys : public testing::TestWithParam<DragCase> {};

// Tab until the point is chosen, then the arrows (Shift near the end) bring it to its target.
TEST_P(PupilKeys, TheKeyboardReachesTheTargetToo) {
    const DragCase& c = GetParam();
    auto control = testing_support::loadedFigure(c.figure, QSize(900, 600));
    ASSERT_TRUE(control) << "figure " << c.figure << " did not load";
    const ViewMapping framing = control->view();
    sendMouse(*control, QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton);
    sendMouse(*control, QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton);
    control->setFocus();
    for (int i = 0; i < 8 && control->modeHost().selectedPoint() != c.moved; ++i)
        QTest::keyClick(control.get(), Qt::Key_Tab);
    ASSERT_EQ(control->modeHost().selectedPoint(), std::optional<std::string>(c.moved));

    const auto positionOf = [&] {
        return control->modeHost().figure().freePoint(c.moved)->position;
    };
    const auto distanceFrom = [&](const geometry::Figure& figure) {
        const geometry::Vec2 p = figure.freePoint(c.moved)->position;
        const geometry::Vec2 t = targetOf(*control, c);
        return std::hypot(t.x - p.x, t.y - p.y);
    };
    struct Arrow {
        Qt::Key key;
        double dx, dy;
    };
    const Arrow arrows[] = {
        {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, 1}, {Qt::Key_Down, 0, -1}};
    int keys = 0;
    while (control->resultat_test(reached) != 0 && keys < 1000) {
        // The pupil presses the arrow that brings the point nearest, Shift once close.
        const bool fine = distanceFrom(control->modeHost().figure()) <
                          2.0 * NormalMode::arrowStepLength(framing, false);
        const double step = NormalMode::arrowStepLength(framing, fine);
        const Arrow* best = &arrows[0];
        double bestDistance = 1e300;
        for (const Arrow& arrow : arrows) {
            geometry::Figure trial = control->modeHost().figure();
            stepFreePoint(trial, c.moved, arrow.dx, arrow.dy, step);
            if (distanceFrom(trial) < bestDistance) {
                bestDistance = distanceFrom(trial);
                best = &arrow;
            }
        }
        QTest::keyClick(control.get(), best->key, fine ? Qt::ShiftModifier : Qt::NoModifier);
        ++keys;
        checkInvariants(*control, c, framing);
    }
    EXPECT_EQ(control->resultat_test(reached), 0) << keys << " keys";

    // R puts every free point back where the figure memorised them.
    geometry::Figure memorised = control->modeHost().figure();
    ASSERT_TRUE(memorised.restoreMemorised());
    QTest::keyClick(control.get(), Qt::Key_R);
    const auto back = memorised.freePoint(c.moved)->position;
    EXPECT_NEAR(positionOf().x, back.x, 1e-12);
    EXPECT_NEAR(positionOf().y, back.y, 1e-12);
    EXPECT_NE(control->resultat_test(reached), 0);
}

INSTANTIATE_TEST_SUITE_P(Figures, PupilKeys,
                         testing::Values(pupilDrags[0], pupilDrags[5], pupilDrags[7]),
                         [](const testing::TestParamInfo<DragCase>& param) {
                             return "figure" + std::to_string(param.param.figure);
                         });

// Points that must not move: hidden ones, blocked ones, and glued ones taken directly.
struct StillCase {
    int figure;
    const char* lines; // sent before the press, CR between lines
    const char* pressed;
    const char* watched;
};

class StillPoint : public testing::TestWithParam<StillCase> {};

TEST_P(StillPoint, APressOnItTakesNothing) {
    const StillCase& c = GetParam();
    auto control = testing_support::loadedFigure(c.figure, QSize(900, 600));
    ASSERT_TRUE(control) << "figure " << c.figure << " did not load";
    if (*c.lines) {
        control->ajouter_texte(QString::fromUtf8(c.lines));
        ASSERT_TRUE(control->diagnostics().isEmpty())
            << control->diagnostics().join(QLatin1Char('\n')).toStdString();
    }
    const auto start = control->modeHost().figure().freePoint(c.watched)->position;
    const QPointF at = control->view().toPixel(*placeOf(*control, c.pressed));
    sendMouse(*control, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    EXPECT_NE(control->cursor().shape(), Qt::OpenHandCursor);
    sendMouse(*control, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(control->isDragging());
    sendMouse(*control, QEvent::MouseMove, at + QPointF(50, 40), Qt::NoButton, Qt::LeftButton);
    sendMouse(*control, QEvent::MouseButtonRelease, at + QPointF(50, 40), Qt::LeftButton,
              Qt::NoButton);
    const auto end = control->modeHost().figure().freePoint(c.watched)->position;
    EXPECT_EQ(start.x, end.x);
    EXPECT_EQ(start.y, end.y);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, StillPoint,
    testing::Values(StillCase{1, "Objets libres bloqu\xC3\xA9s: B1", "B", "B1"},
                    StillCase{15,
                              "   Objet dessinable P0, particularit\xC3\xA9s: non dessin\xC3\xA9",
                              "P", "P0"},
                    StillCase{13, "Objets libres bloqu\xC3\xA9s: M0", "M", "M0"},
                    StillCase{4, "Objets libres bloqu\xC3\xA9s: C1", "C", "C"}),
    [](const testing::TestParamInfo<StillCase>& param) {
        return "figure" + std::to_string(param.param.figure);
    });

TEST(DragCancel, EscapePutsThePointBackWhereTheDragBegan) {
    auto control = testing_support::loadedFigure(1, QSize(900, 600));
    ASSERT_TRUE(control) << "figure 1 did not load";
    const auto start = control->modeHost().figure().freePoint("A")->position;
    const QPointF at = control->view().toPixel(start);
    sendMouse(*control, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(*control, QEvent::MouseMove, at + QPointF(30, 20), Qt::NoButton, Qt::LeftButton);
    EXPECT_NE(control->modeHost().figure().freePoint("A")->position.x, start.x);
    QTest::keyClick(control.get(), Qt::Key_Escape);
    EXPECT_FALSE(control->isDragging());
    EXPECT_EQ(control->modeHost().figure().freePoint("A")->position.x, start.x);
    EXPECT_EQ(control->modeHost().figure().freePoint("A")->position.y, start.y);
}

// Pushed at a slant against its circle, a point still goes one whole step along it; pushed
// straight out of the end of its segment, it stays.
TEST(ArrowStep, GoesTheWholeStepAlongTheConstraint) {
    auto control = testing_support::loadedFigure(13, QSize(900, 600));
    ASSERT_TRUE(control) << "figure 13 did not load";
    geometry::Figure figure = control->modeHost().figure();
    for (const auto& [dx, dy] : {std::pair{1.0, 0.0}, std::pair{0.0, 1.0}, std::pair{-1.0, 1.0}}) {
        const geometry::Vec2 p = figure.freePoint("M0")->position;
        ASSERT_TRUE(stepFreePoint(figure, "M0", dx, dy, 0.05));
        const geometry::Vec2 q = figure.freePoint("M0")->position;
        EXPECT_NEAR(std::hypot(q.x - p.x, q.y - p.y), 0.05, 0.002) << dx << "," << dy;
    }
    const auto p = figure.freePoint("P");
    ASSERT_TRUE(p);
    // P runs on a horizontal segment from 0.8 to 1.6 right of O: far right, then further.
    for (int i = 0; i < 100; ++i)
        stepFreePoint(figure, "P", 1, 0, 0.05);
    const geometry::Vec2 end = figure.freePoint("P")->position;
    EXPECT_TRUE(stepFreePoint(figure, "P", 1, 0, 0.05));
    EXPECT_NEAR(figure.freePoint("P")->position.x, end.x, 1e-12);
    EXPECT_FALSE(stepFreePoint(figure, "c", 1, 0, 0.05));
}

// A click gives the figure the keyboard; Tab then walks the movable points in the figure's
// order and leaves the figure after the last one (to its menu button, the next control here);
// Shift+Tab comes back in at the last point, walks back and leaves before the first.
TEST(KeyboardChoice, TabWalksTheMovablePointsThenLeaves) {
    auto control = testing_support::loadedFigure(13, QSize(900, 600));
    ASSERT_TRUE(control) << "figure 13 did not load";
    QApplication::setActiveWindow(control.get());
    QTest::mouseClick(control.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(control->hasFocus());
    const std::vector<std::string> order{"O", "A", "P", "M0"};
    for (const std::string& expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(control->modeHost().selectedPoint(), std::optional(expected));
        EXPECT_TRUE(control->hasFocus());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(control->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(control->hasFocus());
    EXPECT_EQ(control->modeHost().selectedPoint(), std::optional<std::string>("M0"));
    for (const char* expected : {"P", "A", "O"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(control->modeHost().selectedPoint(), std::optional<std::string>(expected));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_FALSE(control->hasFocus());
    // The radius handle P is chosen by the mouse too, and the arrows then move it.
    const QPointF p =
        control->view().toPixel(control->modeHost().figure().freePoint("P")->position);
    QTest::mouseClick(control.get(), Qt::LeftButton, Qt::NoModifier, p.toPoint());
    EXPECT_EQ(control->modeHost().selectedPoint(), std::optional<std::string>("P"));
    const double before = control->modeHost().figure().freePoint("P")->position.x;
    QTest::keyClick(control.get(), Qt::Key_Left);
    EXPECT_LT(control->modeHost().figure().freePoint("P")->position.x, before);
}

class EveryPoint : public testing::TestWithParam<int> {};

// Every point a pupil may move, in every figure, is taken where it is seen and follows the
// pointer.
TEST_P(EveryPoint, EachMovablePointIsTakenWhereItIsSeen) {
    auto first = testing_support::loadedFigure(GetParam(), QSize(900, 600));
    ASSERT_TRUE(first) << "figure " << GetParam() << " did not load";
    const auto names =
        movablePoints(first->modeHost().figure(), first->modeHost().figure().drawItems());
    EXPECT_FALSE(names.empty());
    for (const geometry::FreePoint& named : names) {
        bool moved = false;
        // A point at the end of its segment or arc only goes one way.
        for (const QPointF push : {QPointF(14, -9), QPointF(-14, 9)}) {
            auto control = testing_support::loadedFigure(GetParam(), QSize(900, 600));
            const auto items = control->modeHost().figure().drawItems();
            const geometry::FreePoint point = *control->modeHost().figure().freePoint(named.name);
            const QPointF at = visibleSpot(point, items, control->view());
            sendMouse(*control, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            ASSERT_TRUE(control->isDragging()) << point.name;
            sendMouse(*control, QEvent::MouseMove, at + push, Qt::NoButton, Qt::LeftButton);
            sendMouse(*control, QEvent::MouseButtonRelease, at + push, Qt::LeftButton,
                      Qt::NoButton);
            const auto now = control->modeHost().figure().freePoint(point.name)->position;
            moved = now.x != point.position.x || now.y != point.position.y;
            if (moved)
                break;
        }
        EXPECT_TRUE(moved) << named.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, EveryPoint, testing::Range(1, 16),
                         [](const testing::TestParamInfo<int>& param) {
                             return "figure" + std::to_string(param.param);
                         });

geometry::Vec2 at(FigureControl& control, const char* name) {
    const auto item = control.modeHost().figure().item(name);
    EXPECT_TRUE(item && item->defined) << name;
    return item ? item->p1 : geometry::Vec2{};
}

class HeldPoint : public testing::TestWithParam<int> {};

// Figures 4 and 8: wherever the pupil pulls C, it stays on (AB) between the chord's ends.
TEST_P(HeldPoint, CStaysOnTheChordOfAB) {
    auto control = testing_support::loadedFigure(GetParam(), QSize(900, 600));
    ASSERT_TRUE(control) << "figure " << GetParam() << " did not load";
    const ViewMapping view = control->view();
    const QPointF start = view.toPixel(at(*control, "C"));
    sendMouse(*control, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(control->isDragging());
    for (const QPointF to : {QPointF(-3000, 2000), QPointF(3000, -2000), QPointF(450, 0),
                             QPointF(0, 600), view.toPixel(at(*control, "A"))}) {
        sendMouse(*control, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        const geometry::Vec2 a = at(*control, "A");
        const geometry::Vec2 b = at(*control, "B");
        const geometry::Vec2 c = at(*control, "C");
        const geometry::Vec2 e1 = at(*control, "a25");
        const geometry::Vec2 e2 = at(*control, "a24");
        const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_NEAR(cross / std::hypot(b.x - a.x, b.y - a.y), 0.0, 1e-9);
        const double t = ((c.x - e1.x) * (e2.x - e1.x) + (c.y - e1.y) * (e2.y - e1.y)) /
                         ((e2.x - e1.x) * (e2.x - e1.x) + (e2.y - e1.y) * (e2.y - e1.y));
        EXPECT_GE(t, -1e-9);
        EXPECT_LE(t, 1.0 + 1e-9);
        EXPECT_EQ(control->view(), view);
    }
    sendMouse(*control, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
}

INSTANTIATE_TEST_SUITE_P(Figures, HeldPoint, testing::Values(4, 8),
                         [](const testing::TestParamInfo<int>& param) {
                             return "figure" + std::to_string(param.param);
                         });

class KeptAway : public testing::TestWithParam<int> {};

// Figures 9 and 10: pulled towards A, C stops 0.3 from it, on the ray from A through C1. (Right
// on A the ray, and so C, is undefined for that moment.)
TEST_P(KeptAway, CNeverComesNearerThanAThirdOfAUnitToA) {
    auto control = testing_support::loadedFigure(GetParam(), QSize(900, 600));
    ASSERT_TRUE(control) << "figure " << GetParam() << " did not load";
    const ViewMapping view = control->view();
    const QPointF start = view.toPixel(at(*control, "C"));
    const QPointF onA = view.toPixel(at(*control, "A"));
    sendMouse(*control, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(control->isDragging());
    for (const double i : {1.0, 3.0, 5.0, 7.0, 8.0, 9.0, 9.5, 9.8}) {
        sendMouse(*control, QEvent::MouseMove, start + (onA - start) * (i / 10.0), Qt::NoButton,
                  Qt::LeftButton);
        const geometry::Vec2 a = at(*control, "A");
        const geometry::Vec2 c = at(*control, "C");
        const geometry::Vec2 c1 = at(*control, "C1");
        EXPECT_GE(std::hypot(c.x - a.x, c.y - a.y), 0.3 - 1e-9) << i;
        const double cross = (c1.x - a.x) * (c.y - a.y) - (c1.y - a.y) * (c.x - a.x);
        EXPECT_NEAR(cross, 0.0, 1e-9) << i;
    }
    EXPECT_NEAR(std::hypot(at(*control, "C").x - at(*control, "A").x,
                           at(*control, "C").y - at(*control, "A").y),
                0.3, 1e-9);
    sendMouse(*control, QEvent::MouseButtonRelease, onA, Qt::LeftButton, Qt::NoButton);
}

INSTANTIATE_TEST_SUITE_P(Figures, KeptAway, testing::Values(9, 10),
                         [](const testing::TestParamInfo<int>& param) {
                             return "figure" + std::to_string(param.param);
                         });

// Two points the pupil may take, side by side and each drawn over the other's snapping
// distance: a press takes the one whose own place is nearest, never the other through it.
TEST(PointPicker, APointIsTakenAtItsOwnPlaceFirst) {
    geometry::Figure figure;
    const auto problems = figure.load("Figure G\xC3\xA9oplan\r\n"
                                      "P point libre\r\n"
                                      "   Objet libre P, param\xC3\xA8tres: 0, 0\r\n"
                                      "Q point libre\r\n"
                                      "   Objet libre Q, param\xC3\xA8tres: 0.02, 0\r\n"
                                      "Fin de la figure\r\n");
    ASSERT_TRUE(problems.empty()) << problems.front().text();
    const ViewMapping view{100.0, 100.0, 100.0}; // 0.02 apart: 2 pixels
    const auto items = figure.drawItems();
    for (const auto& [pixel, expected] :
         {std::pair{view.toPixel({0, 0}), "P"}, std::pair{view.toPixel({0.02, 0}), "Q"},
          std::pair{view.toPixel({-0.03, 0}), "P"}, std::pair{view.toPixel({0.05, 0}), "Q"}}) {
        const auto picked = pickFreePoint(figure, items, view, pixel, 10.0);
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->name, expected) << pixel.x();
    }
    EXPECT_FALSE(pickFreePoint(figure, items, view, view.toPixel({0.5, 0}), 10.0));
}

} // namespace
} // namespace talvinor::figures
