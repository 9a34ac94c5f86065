// SPDX-License-Identifier: GPL-3.0-or-later
#include "../tools/construction_fixture.h"
#include "figures/accessibility/figure_accessibility.h"
#include "figures/accessibility/object_description.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace talvinor::figures {
namespace {

using testing_support::ToolBench;

QStringList childNames(QAccessibleInterface& figure) {
    QStringList names;
    for (int i = 0; i < figure.childCount(); ++i)
        names << figure.child(i)->text(QAccessible::Name);
    return names;
}

QString focusedChild(QAccessibleInterface& figure) {
    QAccessibleInterface* child = figure.focusChild();
    if (!child || child == &figure || !child->state().focused)
        return {};
    return child->text(QAccessible::Name);
}

struct Bench : ToolBench {
    explicit Bench(int n) : ToolBench(n) {
        if (!control)
            return;
        control->setAccessibleName(QStringLiteral(u"Figure de l'activité %1").arg(n));
        control->accessibility().setCurrent(true);
        QApplication::setActiveWindow(control.get());
        face = QAccessible::queryAccessibleInterface(control.get());
    }
    QAccessibleInterface* face = nullptr;
};

// A canvas named by the window, its objects then its menu button as children; it shows only
// while it is the window's current figure.
TEST(AccessibleFigure, IsACanvasOfItsObjectsAndMenuButton) {
    Bench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    QAccessibleInterface& face = *bench.face;
    EXPECT_EQ(face.role(), QAccessible::Canvas);
    EXPECT_EQ(face.text(QAccessible::Name), QStringLiteral(u"Figure de l'activité 3"));
    EXPECT_TRUE(face.text(QAccessible::Description).contains(u"Maj+F10"));
    const QStringList names = childNames(face);
    EXPECT_TRUE(names.contains(QStringLiteral("point A")));
    EXPECT_TRUE(names.contains(QStringLiteral("droite (d)")));
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.back(), QStringLiteral("Menu de la figure"));
    QAccessibleInterface* button = face.child(face.childCount() - 1);
    EXPECT_TRUE(button->state().focusable);
    EXPECT_EQ(face.indexOfChild(button), face.childCount() - 1);
    QAccessibleInterface* pointA = face.child(static_cast<int>(names.indexOf(u"point A")));
    EXPECT_EQ(pointA->text(QAccessible::Description),
              QStringLiteral(u"déplaçable avec les flèches"));
    EXPECT_EQ(pointA->parent(), &face);
    EXPECT_TRUE(face.rect().contains(pointA->rect().center()));
    EXPECT_EQ(face.childAt(pointA->rect().center().x(), pointA->rect().center().y()), pointA);

    EXPECT_FALSE(face.state().invisible);
    EXPECT_FALSE(pointA->state().invisible);
    bench.control->accessibility().setCurrent(false);
    EXPECT_TRUE(face.state().invisible);
    EXPECT_TRUE(pointA->state().invisible);
    // The figure itself is still there, visible to the window.
    EXPECT_TRUE(bench.control->isVisible());
}

// The point the keyboard is on, and then the object a tool step rings, is the focused child.
TEST(AccessibleFigure, TheKeyboardsObjectIsTheFocusedChild) {
    Bench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    QAccessibleInterface& face = *bench.face;
    bench.control->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focusedChild(face), QStringLiteral("point A"));
    QTest::keyClick(bench.control.get(), Qt::Key_Tab);
    EXPECT_EQ(focusedChild(face), QStringLiteral("point B"));

    ASSERT_TRUE(bench.menu->trigger("2-1-9-2"));
    EXPECT_TRUE(face.text(QAccessible::Description)
                    .startsWith(u"Choisis le point dont tu veux le symétrique (Tab"));
    EXPECT_EQ(focusedChild(face), QString());
    QTest::keyClick(bench.control.get(), Qt::Key_Tab);
    EXPECT_EQ(focusedChild(face), QStringLiteral("point A"));
    QTest::keyClick(bench.control.get(), Qt::Key_Return);
    QTest::keyClick(bench.control.get(), Qt::Key_Tab);
    EXPECT_EQ(focusedChild(face), QStringLiteral("droite (d)"));

    // What the pupil builds is read too.
    bench.names.push_back(ToolBench::acceptProposal);
    QTest::keyClick(bench.control.get(), Qt::Key_Return);
    EXPECT_TRUE(childNames(face).contains(QStringLiteral("point A'")));
}

// Assistive technology listening, as the accessibility bridge tells Qt.
struct Listening {
    Listening() { QAccessible::setActive(true); }
    ~Listening() { QAccessible::setActive(false); }
};

void settle() {
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
}

// What the figure says, once the events of the key are done: the message it last put where the
// keyboard is, or nothing.
QString said(Bench& bench) {
    settle();
    QAccessibleInterface* echo = bench.control->accessibility().echo();
    return echo && echo->state().focused ? echo->text(QAccessible::Name) : QString();
}

void press(Bench& bench, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(bench.control.get(), key, mods);
}

// Each arrow step is said at once by a fresh object taking the focus, the point's letter and
// place; a fine step in fewer words; nothing is made while no one listens.
TEST(SpokenFigure, EachArrowStepIsSaid) {
    Bench bench(1);
    ASSERT_TRUE(bench) << "figure 1 did not load";
    bench.control->setFocus(Qt::TabFocusReason);
    press(bench, Qt::Key_Tab);
    press(bench, Qt::Key_Right);
    EXPECT_EQ(said(bench), QString()) << "said while no one listens";
    EXPECT_EQ(focusedChild(*bench.face), QStringLiteral("point B"));

    const Listening listening;
    press(bench, Qt::Key_Right);
    const QString step = said(bench);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^B -?\d+,\d ; -?\d+,\d$)")).match(step).hasMatch())
        << step.toStdString();
    QAccessibleInterface* first = bench.control->accessibility().echo();
    EXPECT_EQ(bench.face->focusChild(), first);
    EXPECT_EQ(bench.face->indexOfChild(first), bench.face->childCount() - 1);
    press(bench, Qt::Key_Right, Qt::ShiftModifier);
    const QString fine = said(bench);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^-?\d+,\d ; -?\d+,\d$)")).match(fine).hasMatch())
        << fine.toStdString();
    EXPECT_NE(bench.control->accessibility().echo(), first) << "the same object said twice";
    // Tab goes back to the points.
    press(bench, Qt::Key_Tab, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(focusedChild(*bench.face), QStringLiteral("point A"));
}

// Once the points rest, the texts of the figure that changed are said after the last move: B
// dropped onto A' makes « A et B sont symétriques par rapport à (d) ».
TEST(SpokenFigure, TextsThatChangedAreSaidOnceThePointsRest) {
    Bench bench(1);
    ASSERT_TRUE(bench) << "figure 1 did not load";
    const Listening listening;
    bench.control->setFocus(Qt::TabFocusReason);
    settle();
    const auto b = bench.spotOf("B");
    const auto image = bench.spotOf("A'");
    ASSERT_TRUE(b && image);
    testing_support::dragBy(*bench.control, *b, *image - *b);
    const QString message = said(bench);
    EXPECT_TRUE(message.startsWith(u"B ")) << message.toStdString();
    EXPECT_TRUE(message.endsWith(u". A et B sont symétriques par rapport à (d)"))
        << message.toStdString();
}

// O goes round every object the figure shows, in its order, and D describes the one it is on.
TEST(SpokenFigure, EveryObjectIsReachedAndDescribed) {
    Bench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    const Listening listening;
    bench.control->setFocus(Qt::OtherFocusReason);
    settle();
    const FigureObjects& objects = bench.control->accessibility().objects();
    QStringList reached;
    QStringList described;
    for (std::size_t i = 0; i < objects.objects.size(); ++i) {
        press(bench, Qt::Key_O);
        settle();
        reached << focusedChild(*bench.face);
        press(bench, Qt::Key_D);
        described << said(bench);
    }
    QStringList shown;
    for (const FigureObject& o : objects.objects)
        shown << o.name;
    // Once round, from the object after the one the keyboard was on, in the figure's order.
    const qsizetype first = shown.indexOf(reached.front());
    ASSERT_GE(first, 0) << reached.front().toStdString();
    const QStringList inTurn = shown.mid(first) + shown.mid(0, first);
    EXPECT_EQ(reached.join(u'|').toStdString(), inTurn.join(u'|').toStdString());
    for (qsizetype i = 0; i < reached.size(); ++i)
        EXPECT_TRUE(described[i].startsWith(reached[i])) << described[i].toStdString();
    const auto about = [&](const char16_t* name) {
        return described[reached.indexOf(QString::fromUtf16(name))];
    };
    EXPECT_EQ(about(u"segment [AB]").toStdString(),
              QStringLiteral(u"segment [AB]\u00A0: de A à B, longueur 3,25\u00A0cm").toStdString());
    EXPECT_TRUE(about(u"point A").contains(u"cm de B")) << about(u"point A").toStdString();
    EXPECT_TRUE(about(u"point A").contains(u"cm de la droite (d)"));
    EXPECT_TRUE(about(u"droite (d)").startsWith(u"droite (d)\u00A0: "))
        << about(u"droite (d)").toStdString();
    press(bench, Qt::Key_O, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(focusedChild(*bench.face).toStdString(), reached[reached.size() - 2].toStdString());
}

// A line by two of its points or by its direction, a circle by its centre and radius.
TEST(SpokenFigure, LinesAndCirclesAreDescribed) {
    Bench bench(13);
    ASSERT_TRUE(bench) << "figure 13 did not load";
    const FigureObjects& objects = bench.control->accessibility().objects();
    const auto& items = bench.control->modeHost().figure().drawItems();
    const double tolerance = bench.control->accessibility().tolerance();
    const FigureObject* circle = objects.find("c");
    const FigureObject* line = objects.find("(AM)");
    ASSERT_TRUE(circle && line);
    EXPECT_EQ(describe(*circle, objects, items, tolerance),
              QStringLiteral(u"cercle (c)\u00A0: centre O, rayon 1,20\u00A0cm"));
    EXPECT_EQ(describe(*line, objects, items, tolerance),
              QStringLiteral(u"droite (AM)\u00A0: passe par A et M"));
}

// The grid is in the centimetres the figure's texts quote: 2.5 to the unit in figure 3 (« AB =
// 3,25 cm »), 1.5 in figure 7, the unit itself where no text quotes a length.
TEST(SpokenFigure, TheGridIsInTheCentimetresTheTextsQuote) {
    for (const auto& [n, cm] : {std::pair{3, 2.5}, std::pair{7, 1.5}, std::pair{1, 1.0}}) {
        Bench bench(n);
        ASSERT_TRUE(bench) << "figure " << n << " did not load";
        EXPECT_NEAR(bench.control->accessibility().objects().cmPerUnit, cm, 0.02) << n;
    }
}

// A tool says what it asks, with the keys, what it built, and that the pupil left it.
TEST(SpokenFigure, ToolsSayTheirRequestsWhatTheyBuiltAndTheirEnd) {
    Bench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    const Listening listening;
    bench.control->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(bench.menu->trigger("2-1-9-2"));
    EXPECT_EQ(said(bench),
              QStringLiteral(u"Choisis le point dont tu veux le symétrique (Tab\u00A0: "
                             u"objet suivant, Entrée\u00A0: le choisir, D\u00A0: le "
                             u"décrire, Échap\u00A0: quitter l'outil)"));
    press(bench, Qt::Key_Escape);
    EXPECT_EQ(said(bench), QStringLiteral(u"Outil quitté, rien n'est construit"));

    ASSERT_TRUE(bench.menu->trigger("2-1-9-2"));
    ASSERT_TRUE(bench.key("A"));
    EXPECT_TRUE(said(bench).startsWith(u"Choisis l'axe de symétrie (Tab"));
    bench.names.push_back(ToolBench::acceptProposal);
    ASSERT_TRUE(bench.key("d"));
    EXPECT_EQ(said(bench), QStringLiteral("point A' construit"));

    bench.names.push_back(QStringLiteral("B'"));
    ASSERT_TRUE(bench.construct("2-1-9-2", {"B", "d"}));
    ASSERT_TRUE(bench.construct("2-2-3-1", {"A'", "B'"}));
    EXPECT_EQ(said(bench), QStringLiteral("segment [A'B'] construit"));
    // A name the figure refuses is said instead.
    bench.names.push_back(QStringLiteral("A"));
    ASSERT_TRUE(bench.construct("2-1-9-2", {"A", "d"}));
    EXPECT_EQ(said(bench), bench.runner->message());
    EXPECT_FALSE(bench.runner->message().isEmpty());
}

} // namespace
} // namespace talvinor::figures
