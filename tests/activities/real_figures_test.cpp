// SPDX-License-Identifier: GPL-3.0-or-later
// The fifteen activities done on the real figures, through the window's own handlers and the
// pupil's mouse: a failed check, then the drawing made right, the proof and the finished figure.
#include "../support/paint_counter.h"
#include "activities/number_text.h"
#include "activity_doings.h"
#include "figures/tools/construction_picker.h"
#include "figures/tools/construction_tools.h"
#include "form_fixture.h"
#include "geometry/figure.h"

#include <QKeyEvent>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace talvinor::testing {
namespace {

// Names lead to places, places to pixels, and pixels to mouse events sent to the figure, so the
// tests pass through the same picking as a pupil's hand. doRight() plays one Doing, its drag first
// and its constructions after, on a figure that selectActivity() has already loaded.
// RealCompletion builds on it to look at figures after the check. Completion and timer ticks
// rebuild a figure, so places are read again by name after each change; an absent or undefined
// object has none.
std::optional<geometry::Vec2> placeOf(figures::FigureControl& f, const char* name) {
    const auto item = f.modeHost().figure().item(name);
    if (!item || !item->defined)
        return std::nullopt;
    return item->p1;
}

// In the figure's own units, not pixels.
double distance(geometry::Vec2 a, geometry::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// `button` is the one that caused the event, `buttons` those still held after it: a move has no
// causing button, and a release leaves none held. The event is handled before sendEvent returns,
// so results can be read on the next line.
void sendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// Sent straight to the widget, which therefore needs no keyboard focus.
void pressKey(QWidget& widget, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// The pupil takes the point seen at `pressed` and lets it go on the place of `target`.
void drag(figures::FigureControl& f, geometry::Vec2 from, geometry::Vec2 to) {
    // Both ends are turned into pixels before the press, so the path of the mouse is fixed
    // whatever the figure does during the drag.
    const QPointF start = f.view().toPixel(from);
    const QPointF end = f.view().toPixel(to);
    sendMouse(f, QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    sendMouse(f, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // A stop halfway makes the drag a series of moves, as from a real hand, rather than one jump.
    sendMouse(f, QEvent::MouseMove, (start + end) / 2.0, Qt::NoButton, Qt::LeftButton);
    sendMouse(f, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    sendMouse(f, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

// Where the pupil sees an object: a point's place, the middle of what is drawn of a line.
std::optional<QPointF> spotOf(figures::FigureControl& f, const std::string& name) {
    const auto item = f.modeHost().figure().item(name);
    if (!item || !item->defined)
        return std::nullopt;
    // A point has no outline to follow, so its own place is used.
    if (item->kind == geometry::ObjectKind::Point)
        return f.view().toPixel(item->p1);
    // The outline depends on the view and the widget's size, so only what is drawn of an endless
    // line counts. Nothing drawn means nothing to click.
    const QPainterPath path = figures::objectOutline(*item, f.view(), QSizeF(f.size()), 4.0);
    if (path.isEmpty())
        return std::nullopt;
    // Half of the drawn length, which on a segment keeps the click away from the end points.
    return path.pointAtPercent(0.5);
}

class RealFigures : public FormTest, public ::testing::WithParamInterface<Doing> {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // Set again at every SetUp(), so a test that calls SetUp() itself to start afresh still
        // gets the real figures.
        operations->realFigures = true;
    }
    void doRight(const Doing& d) {
        figures::FigureControl& f = form->Figure(d.activite);
        // An activity solved by constructions alone has no point to drag.
        if (d.pressed != nullptr) {
            const auto from = placeOf(f, d.pressed);
            const auto to = placeOf(f, d.target);
            // A failed ASSERT leaves doRight() only; the calling test goes on and then fails at
            // its check as well.
            ASSERT_TRUE(from && to) << d.pressed << " " << d.target;
            drag(f, *from, *to);
        }
        if (d.constructions.empty())
            return;
        figures::ConstructionTools& tools = f.tools();
        QString nom;
        tools.runner().setNameAsker(
            [&nom](const QString&, const QString&) { return std::optional<QString>(nom); });
        tools.runner().setTransformationChooser(
            [](const std::vector<figures::TransformationChoice>& c) {
                // Takes the first transformation offered; with none on offer the choice is left
                // empty.
                return c.empty() ? std::optional<std::string>() : std::optional(c.front().name);
            });
        for (const ToolStep& step : d.constructions) {
            // Set before the tool is opened, as the asker answers with the name held here when the
            // question comes.
            nom = QString::fromUtf8(step.name);
            ASSERT_TRUE(tools.menu().trigger(step.chain)) << step.chain;
            for (const std::string& object : step.clicks) {
                // Looked up at each click, as an object may have been made by an earlier step.
                const auto at = spotOf(f, object);
                ASSERT_TRUE(at) << step.chain << " " << object;
                sendMouse(f, QEvent::MouseMove, *at, Qt::NoButton, Qt::NoButton);
                sendMouse(f, QEvent::MouseButtonPress, *at, Qt::LeftButton, Qt::LeftButton);
                sendMouse(f, QEvent::MouseButtonRelease, *at, Qt::LeftButton, Qt::NoButton);
            }
            // A tool still waiting for an object would take the first click of the next step as
            // its own.
            ASSERT_FALSE(tools.constructing()) << step.chain;
            ASSERT_TRUE(tools.runner().message().isEmpty())
                << tools.runner().message().toStdString();
        }
    }
};

TEST_P(RealFigures, FailThenSolveFromInstructionToProof) {
    const Doing& d = GetParam();
    const int n = d.activite;
    const activities::Activite& a = form->flow().activite(n);
    selectActivity(n);
    // Activity 1 is loaded when the form opens, so selecting it writes nothing new; its texts are
    // those kept from the start.
    const std::vector<Written> depart = n == 1 ? startup : writer.meaningful();
    ASSERT_FALSE(depart.empty());
    EXPECT_EQ(depart.back().text, QString::fromStdU16String(a.consigne));

    // An observation activity has nothing to get wrong: its button offers the summary from the
    // start, so the failed check is skipped.
    if (!a.observation) {
        clickTest();
        EXPECT_EQ(form->CmdTest->Caption(), u"Tester à nouveau le dessin"_qs);
        // The figure keeps the caption in its Tag as well, and the two must agree.
        EXPECT_EQ(form->Figure(n).Tag, u"Tester à nouveau le dessin"_qs);
        EXPECT_FALSE(form->CmdTest->isHidden());
        EXPECT_NE(form->LblNumAct(n - 1).BackColor(), 0x00C0FFC0u);
    } else {
        EXPECT_EQ(form->CmdTest->Caption(), u"Avoir le résumé"_qs);
    }

    doRight(d);
    // Only the texts written by the check that follows are to be counted.
    clearRecords();
    clickTest();
    EXPECT_EQ(form->LblNumAct(n - 1).BackColor(), 0x00C0FFC0u);
    EXPECT_TRUE(form->CmdTest->isHidden());
    const std::vector<Written> textes = writer.meaningful();
    ASSERT_EQ(textes.size(), 4u);
    // A measured activity has a length or an angle in its texts, which depends on where the points
    // were left, so only their opening words are compared.
    if (!a.mesure) {
        const activities::TextesResolus t = activities::textesResolus(a);
        EXPECT_EQ(textes[0].text, t.si);
        EXPECT_EQ(textes[1].text, t.alors);
        EXPECT_EQ(textes[2].text, t.donc);
        EXPECT_EQ(textes[3].text, t.hypothese);
    } else {
        EXPECT_TRUE(textes[0].text.startsWith(u"On sait que"_qs));
        EXPECT_TRUE(textes[3].text.startsWith(u"Donc"_qs));
    }
    // The completion lines were all understood by the figure, the reload included.
    EXPECT_TRUE(form->Figure(n).diagnostics().isEmpty())
        << form->Figure(n).diagnostics().join(u'\n').toStdString();
    // Options 2 to 6, the construction tools among them, are gone.
    for (const char* option : {"2", "3", "4", "5", "6", "2-1-1", "5-2"})
        EXPECT_TRUE(form->Figure(n).modeHost().figure().optionForbidden(option)) << option;
    // The tools used a moment ago must now refuse to open, while the objects they made remain.
    // Steps with an empty name made nothing that can be looked up.
    for (const ToolStep& step : d.constructions) {
        EXPECT_FALSE(form->Figure(n).tools().menu().trigger(step.chain)) << step.chain;
        if (*step.name) {
            EXPECT_TRUE(form->Figure(n).modeHost().figure().item(step.name)) << step.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OneToFifteen, RealFigures, ::testing::ValuesIn(doings),
                         [](const ::testing::TestParamInfo<Doing>& param) {
                             // Names the cases after the activity, "activite1" to "activite15",
                             // where GoogleTest would number them from 0.
                             return "activite" + std::to_string(param.param.activite);
                         });

// Its tests use TEST_F and choose their activities themselves. They have no parameter, so
// GetParam() must not be called in them.
class RealCompletion : public RealFigures {
protected:
    figures::FigureControl& solve(int n) {
        selectActivity(n);
        // Relies on the table being in activity order: activity 5 is doings[4].
        doRight(doings[n - 1]);
        clickTest();
        EXPECT_EQ(form->LblNumAct(n - 1).BackColor(), 0x00C0FFC0u) << n;
        return form->Figure(n);
    }
};

// Once B is held, nothing behind it can be taken: a press on B takes nothing, its handle B1
// stays under it and is no longer drawn, neither after A is dragged nor after R, and the
// keyboard never chooses it.
TEST_F(RealCompletion, SegmentDrawnAndBFrozenInTheMirrorActivities) {
    for (const int n : {1, 2, 5, 6}) {
        figures::FigureControl& f = solve(n);
        const auto ab = f.modeHost().figure().item("[AB]");
        ASSERT_TRUE(ab && ab->defined) << n;
        const auto b = f.modeHost().figure().freePoint("B");
        ASSERT_TRUE(b) << n;
        EXPECT_FALSE(b->movable) << n;
        // Reads the handle afresh at each call. B1 must still exist in the figure, even though it
        // is no longer drawn.
        const auto handle = [&] { return f.modeHost().figure().freePoint("B1")->position; };
        const geometry::Vec2 handleBefore = handle();
        const auto handleDrawn = [&] {
            const auto& marks = f.scene().marks;
            return std::any_of(marks.begin(), marks.end(),
                               [](const figures::Scene::Mark& m) { return m.point == "B1"; });
        };
        const QPointF onB = f.view().toPixel(*placeOf(f, "B"));
        sendMouse(f, QEvent::MouseMove, onB, Qt::NoButton, Qt::NoButton);
        // The open hand shows that a point can be taken, so it must not appear over B.
        EXPECT_NE(f.cursor().shape(), Qt::OpenHandCursor) << n;
        sendMouse(f, QEvent::MouseButtonPress, onB, Qt::LeftButton, Qt::LeftButton);
        EXPECT_FALSE(f.isDragging()) << n;
        sendMouse(f, QEvent::MouseButtonRelease, onB, Qt::LeftButton, Qt::NoButton);
        const geometry::Vec2 avant = *placeOf(f, "B");
        drag(f, avant, {avant.x + 1.0, avant.y - 0.5});
        EXPECT_LT(distance(*placeOf(f, "B"), avant), 1e-9) << n;
        // The handle is compared exactly, as nothing may touch it; B itself is allowed a rounding
        // error.
        EXPECT_EQ(distance(handle(), handleBefore), 0.0) << n;
        EXPECT_FALSE(handleDrawn()) << n;

        // A still moves, and B with it as its image; the handle is seen nowhere.
        const geometry::Vec2 a = *placeOf(f, "A");
        drag(f, a, {a.x + 0.3, a.y - 0.2});
        // The drag is about 0.36 long. Asking for just 0.05 proves that A moved without tying the
        // test to the exact place it reached.
        EXPECT_GT(distance(*placeOf(f, "A"), a), 0.05) << n;
        EXPECT_LT(distance(*placeOf(f, "B"), *placeOf(f, "A'")), 1e-9) << n;
        EXPECT_FALSE(handleDrawn()) << n;
        pressKey(f, Qt::Key_R);
        EXPECT_FALSE(handleDrawn()) << n;
        // Several presses, so that a selection moving from point to point has the chance to reach
        // B1.
        for (int i = 0; i < 6; ++i) {
            pressKey(f, Qt::Key_Tab);
            EXPECT_NE(f.modeHost().selectedPoint(), std::optional<std::string>("B1")) << n;
        }
    }
}

// The figures whose point is glued to a handle that nothing holds keep it movable once solved.
TEST_F(RealCompletion, GluedPointsThatNothingHoldsStillMove) {
    for (const int n : {4, 8, 9, 10}) {
        figures::FigureControl& f = solve(n);
        const geometry::Vec2 c = *placeOf(f, "C");
        const QPointF at = f.view().toPixel(c);
        sendMouse(f, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        sendMouse(f, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        EXPECT_TRUE(f.isDragging()) << n;
        // Fifteen pixels in all (12 across, 9 down).
        sendMouse(f, QEvent::MouseMove, at + QPointF(12, 9), Qt::NoButton, Qt::LeftButton);
        sendMouse(f, QEvent::MouseButtonRelease, at + QPointF(12, 9), Qt::LeftButton, Qt::NoButton);
        EXPECT_GT(distance(*placeOf(f, "C"), c), 1e-6) << n;
    }
}

TEST_F(RealCompletion, InvariantPointEndsOnTheAxis) {
    figures::FigureControl& f = solve(11);
    EXPECT_LT(distance(*placeOf(f, "A1"), *placeOf(f, "A3")), 1e-9);
}

TEST_F(RealCompletion, TangentPointIsExactlyTheContactPointReached) {
    for (const char* contact : {"M1", "M2"}) {
        // Starts again with an unsolved activity 13; after M1 the figure is already completed and
        // could not be used to try M2.
        SetUp();
        selectActivity(13);
        figures::FigureControl& f = form->Figure(13);
        drag(f, *placeOf(f, "M"), *placeOf(f, contact));
        clickTest();
        ASSERT_EQ(form->LblNumAct(12).BackColor(), 0x00C0FFC0u) << contact;
        // The mouse is only as fine as a pixel, so a gap under 1e-9 shows that the check itself
        // put M on the contact point.
        EXPECT_LT(distance(*placeOf(f, "M"), *placeOf(f, contact)), 1e-9) << contact;
    }
}

TEST_F(RealCompletion, BisectorPointIsExactlyP1) {
    figures::FigureControl& f = solve(15);
    // Again far finer than a pixel: P is placed on P1 by the completion, not just left near it.
    EXPECT_LT(distance(*placeOf(f, "P"), *placeOf(f, "P1")), 1e-9);
}

TEST_F(RealCompletion, MovingAAfterSolvingThreeChangesTheLengthAtTheNextTick) {
    figures::FigureControl& f = solve(3);
    ASSERT_EQ(form->Timer1->Interval(), 400);
    // An unchanged figure: the tick redraws nothing.
    clearRecords();
    // The handler is called directly, so the test does not wait 400 ms for the timer.
    form->Timer1_Timer();
    EXPECT_TRUE(writer.texts.empty());

    const double avant = form->DerniereMesure;
    const geometry::Vec2 a = *placeOf(f, "A");
    drag(f, a, {a.x - 0.8, a.y + 0.3});
    clearRecords();
    form->Timer1_Timer();
    ASSERT_NE(form->DerniereMesure, avant);
    const std::vector<Written> textes = writer.meaningful();
    ASSERT_EQ(textes.size(), 4u);
    const QString m = activities::texteNombre(form->DerniereMesure, 4);
    // A change too small to show in four characters would let the comparisons below pass with the
    // old length.
    EXPECT_NE(m, activities::texteNombre(avant, 4));
    // The escape is \r alone, a line break inside the text; the words after it are "et que".
    EXPECT_TRUE(textes[0].text.endsWith(u"\ret que  AB="_qs + m + u" cm"_qs))
        << textes[0].text.toStdString();
    EXPECT_EQ(textes[3].text, u"Donc A'B'="_qs + m + u" cm"_qs);
}

// A tool left half-used when the check passes: the completion rebuilds the figure under it and
// closes the tools; the pupil's next clicks in the figure must find nothing stale.
TEST_F(RealCompletion, AToolLeftOpenWhenTheCheckPassesIsClosedSafely) {
    selectActivity(4);
    doRight(doings[3]);
    figures::FigureControl& f = form->Figure(4);
    figures::ConstructionTools& tools = f.tools();
    ASSERT_TRUE(tools.menu().trigger("2-1-9-2"));
    const auto a = spotOf(f, "A");
    ASSERT_TRUE(a);
    sendMouse(f, QEvent::MouseButtonPress, *a, Qt::LeftButton, Qt::LeftButton);
    sendMouse(f, QEvent::MouseButtonRelease, *a, Qt::LeftButton, Qt::NoButton);
    // One click is not enough for this tool, so the check comes while it still holds A and waits
    // for more.
    ASSERT_TRUE(tools.constructing());
    clickTest();
    ASSERT_EQ(form->LblNumAct(3).BackColor(), 0x00C0FFC0u);
    EXPECT_FALSE(tools.constructing());
    // These clicks could have completed the half-made construction had the tool stayed open.
    for (const char* name : {"B", "d", "C'"}) {
        const auto at = spotOf(f, name);
        ASSERT_TRUE(at) << name;
        sendMouse(f, QEvent::MouseMove, *at, Qt::NoButton, Qt::NoButton);
        sendMouse(f, QEvent::MouseButtonPress, *at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(f, QEvent::MouseButtonRelease, *at, Qt::LeftButton, Qt::NoButton);
    }
    EXPECT_FALSE(tools.menu().trigger("2-1-9-2"));
    // No image of A came from the abandoned tool, while C' is still in the figure.
    EXPECT_FALSE(f.modeHost().figure().item("A''"));
    EXPECT_TRUE(f.modeHost().figure().item("C'"));
}

// The ticks go on while the pupil drags: each one rebuilds the figure under the held point.
TEST_F(RealCompletion, TicksDuringADragKeepThePointInTheHandAndFollowTheLength) {
    figures::FigureControl& f = solve(7);
    const geometry::Vec2 a = *placeOf(f, "A");
    const QPointF start = f.view().toPixel(a);
    sendMouse(f, QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    sendMouse(f, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    const double depart = form->DerniereMesure;
    double derniere = depart;
    for (int step = 1; step <= 4; ++step) {
        // The fourth step ends at (-48, 28) from the start, the very place where the button is
        // released below.
        const QPointF at = start + QPointF(-12.0 * step, 7.0 * step);
        sendMouse(f, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        clearRecords();
        form->Timer1_Timer();
        // The tick must not end the drag, although the figure under the held point has been
        // rebuilt.
        ASSERT_TRUE(f.isDragging()) << step;
        EXPECT_LT(distance(*placeOf(f, "A"), f.view().toPlane(at)), 0.05) << step;
        EXPECT_GE(form->DerniereMesure, 0.0);
        // The four texts are written again only when the measure differs from the one at the
        // previous step.
        if (form->DerniereMesure != derniere) {
            EXPECT_EQ(writer.meaningful().size(), 4u) << step;
        }
        derniere = form->DerniereMesure;
    }
    sendMouse(f, QEvent::MouseButtonRelease, start + QPointF(-48, 28), Qt::LeftButton,
              Qt::NoButton);
    EXPECT_FALSE(f.isDragging());
    EXPECT_NE(form->DerniereMesure, depart);
}

// A string lets one comparison cover scale and origin and makes a failure readable. std::to_string
// keeps six decimals, far below a pixel.
std::string framing(const figures::ViewMapping& v) {
    return std::to_string(v.scale) + " px a unit, origin " + std::to_string(v.originX) + ", " +
           std::to_string(v.originY);
}

// Once loaded, an activity's figure keeps its framing to the pixel: through the pupil's
// constructions, the check, the completion and the reloads that follow.
TEST_F(RealCompletion, TheConstructionActivitiesKeepTheirViewThroughTheirCompletion) {
    for (const int n : {3, 12, 14}) {
        selectActivity(n);
        figures::FigureControl& f = form->Figure(n);
        // Read after selection, since loading is what sets the framing, and before the pupil's
        // first construction.
        const std::string loaded = framing(f.view());
        doRight(doings[n - 1]);
        EXPECT_EQ(framing(f.view()), loaded) << n << ", constructed";
        clickTest();
        ASSERT_EQ(form->LblNumAct(n - 1).BackColor(), 0x00C0FFC0u) << n;
        EXPECT_EQ(framing(f.view()), loaded) << n << ", completed";
        // Of these three, activity 3 is also tried with a tick, which reloads its figure.
        if (n == 3) {
            form->Timer1_Timer();
            EXPECT_EQ(framing(f.view()), loaded) << n << ", reloaded";
        }
    }
}

// The live activities reload their figure at every tick, also after the pupil has dragged a
// point to the far end of its reach.
TEST_F(RealCompletion, TheLiveReloadsKeepTheView) {
    for (const int n : {3, 7, 9, 10}) {
        figures::FigureControl& f = solve(n);
        const std::string solved = framing(f.view());
        for (const char* point : {"A", "B"}) {
            const auto free = f.modeHost().figure().freePoint(point);
            ASSERT_TRUE(free) << n << " " << point;
            // The completion may have frozen a point; a frozen one cannot be dragged to its limit.
            if (!free->movable)
                continue;
            // Aims five units past a corner of the point's reach, so the point is pushed against
            // its limits in both directions.
            drag(f, free->position, {free->reach.xmax + 5.0, free->reach.ymin - 5.0});
            form->Timer1_Timer();
            EXPECT_EQ(framing(f.view()), solved) << n << " " << point;
        }
    }
}

// Handling an event can post others, such as a paint after an update, so one round may not be
// enough.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A solved live activity left alone rests: its ticks reload the figure and find nothing to draw.
TEST_F(RealCompletion, ATickThatChangesNothingPaintsNothing) {
    figures::FigureControl& f = solve(9);
    // The paints still due from solving must be done before counting starts.
    settle();
    {
        // This counter lives in its own block, so the paints of the drag that follows are not
        // added to it.
        testing_support::PaintCounter counter(*QCoreApplication::instance());
        for (int tick = 0; tick < 3; ++tick) {
            form->Timer1_Timer();
            settle();
        }
        EXPECT_EQ(counter.paints, 0);
    }
    // Once the pupil has moved a point, the next tick writes the new angle.
    const geometry::Vec2 b = *placeOf(f, "B");
    drag(f, b, {b.x + 0.7, b.y + 0.4});
    // Lets the drag's own paints pass first; those counted next come from the tick.
    settle();
    testing_support::PaintCounter counter(*QCoreApplication::instance());
    form->Timer1_Timer();
    settle();
    EXPECT_GT(counter.paints, 0);
}

} // namespace
} // namespace talvinor::testing
