// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_fixture.h"
#include "figures/drawing/figure_palette.h"
#include "platform/twips.h"

#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace talvinor::figures {
namespace {

TEST(FigureControl, PersistedPropertiesAndTooltip) {
    FigureControl control;
    EXPECT_EQ(control.toolTip(), QStringLiteral(" Clique sur la figure pour l'activer "));
    EXPECT_EQ(control.version(), QStringLiteral("1.3.3"));
    EXPECT_FALSE(control.affecter_textedelafigure());
    EXPECT_TRUE(control.Tag.isEmpty());
    control.setNumero_provisoire_pour_imprimer(QStringLiteral("07"));
    EXPECT_EQ(control.numero_provisoire_pour_imprimer(), QStringLiteral("07"));
}

// The tooltip asks the pupil to click the figure: it shows over an inactive figure only, and
// goes once the figure is active.
TEST(FigureControl, TooltipShowsOnlyWhileTheFigureIsNotActive) {
    auto control = testing_support::loadedFigure(1, QSize(600, 400));
    ASSERT_TRUE(control) << "figure 1 did not load";
    QApplication::setActiveWindow(control.get());
    const auto askTooltip = [&] {
        QHelpEvent help(QEvent::ToolTip, QPoint(30, 30), control->mapToGlobal(QPoint(30, 30)));
        QApplication::sendEvent(control.get(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    control->clearFocus();
    EXPECT_EQ(askTooltip(), control->toolTip());
    control->setFocus();
    ASSERT_TRUE(control->hasFocus());
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_TRUE(askTooltip().isEmpty());
    EXPECT_EQ(control->toolTip(), QStringLiteral(" Clique sur la figure pour l'activer "));
    control->clearFocus();
    EXPECT_EQ(askTooltip(), control->toolTip());
    QToolTip::hideText();
}

// Figures stacked in one window: Visible is the flag the window wrote, and the screen shows
// the front one of the Visible figures alone.
TEST(FigureControl, OnlyTheFrontVisibleFigureOfAStackIsOnTheScreen) {
    QWidget window;
    std::array<FigureControl*, 3> figures{};
    for (FigureControl*& f : figures)
        f = new FigureControl(&window);
    figures[1]->setVisible(false);
    window.show();
    const auto seen = [&] {
        std::string out;
        for (const FigureControl* f : figures)
            out += f->isVisible() ? '1' : '0';
        return out;
    };
    EXPECT_EQ(seen(), "001"); // the last one made lies in front
    figures[0]->ZOrder();
    EXPECT_EQ(seen(), "100");
    figures[0]->setVisible(false); // the next Visible one behind it comes to the screen
    EXPECT_EQ(seen(), "001");
    figures[1]->setVisible(true); // behind the one in front: still unseen
    EXPECT_EQ(seen(), "001");
    figures[1]->ZOrder();
    EXPECT_EQ(seen(), "010");
    EXPECT_FALSE(figures[0]->Visible());
    EXPECT_TRUE(figures[1]->Visible());
    EXPECT_TRUE(figures[2]->Visible());
    for (FigureControl* f : figures)
        f->setVisible(false);
    EXPECT_EQ(seen(), "000");
}

// At a scale of 1.5 a control of odd size ends half-way through a device pixel, which it must
// still cover whole: nothing under it may show through its last row or column.
TEST(FigureControl, AtAFractionalScaleTheLastPixelsAreCoveredWhole) {
    FigureControl control;
    control.resize(301, 201);
    const QColor under(0, 255, 0);
    QImage image(452, 302, QImage::Format_RGB32);
    image.setDevicePixelRatio(1.5);
    image.fill(under);
    control.render(&image);
    for (int x = 0; x < image.width(); ++x)
        ASSERT_EQ(image.pixelColor(x, image.height() - 1), backgroundColour()) << x;
    for (int y = 0; y < image.height(); ++y)
        ASSERT_EQ(image.pixelColor(image.width() - 1, y), backgroundColour()) << y;
}

TEST(FigureControl, MovesInTwipsAndFitsTheFigureAgain) {
    auto control = testing_support::loadedFigure(1, QSize(300, 200));
    ASSERT_TRUE(control) << "figure 1 did not load";
    const double before = control->view().scale;
    control->Move(150.0f, 300.0f, 9000.0f, 6000.0f);
    EXPECT_EQ(control->geometry(), QRect(10, 20, 600, 400));
    EXPECT_EQ(control->Width(), 9000.0f);
    EXPECT_NEAR(control->view().scale, 2.0 * before, 0.05 * before);
}

TEST(FigureControl, TheTextKeepsItsAccentsBothWays) {
    auto control = testing_support::loadedFigure(1, QSize(600, 400));
    ASSERT_TRUE(control) << "figure 1 did not load";
    const QString line =
        QStringLiteral("A la place de h00, afficher: \u00A0B est à µ près l'image de A ");
    control->ajouter_texte(line);
    EXPECT_TRUE(control->diagnostics().isEmpty());
    EXPECT_TRUE(control->texte_actuel().contains(line));
    bool shown = false;
    for (const Scene::Label& label : control->scene().labels)
        shown |= label.text.plainText() == QStringLiteral("\u00A0B est à µ près l'image de A ");
    EXPECT_TRUE(shown);
}

TEST(FigureControl, BadInputGetsADiagnosticAndChangesNothing) {
    auto control = testing_support::loadedFigure(3, QSize(600, 400));
    ASSERT_TRUE(control) << "figure 3 did not load";
    const QString text = control->texte_actuel();

    control->ajouter_texte(QStringLiteral("tst = 1\rZ point de coordonnées (1,"));
    EXPECT_FALSE(control->diagnostics().isEmpty());
    EXPECT_EQ(control->texte_actuel(), text);

    EXPECT_NE(control->resultat_test(QStringLiteral("Teste n'importe quoi")), 0);
    EXPECT_FALSE(control->diagnostics().isEmpty());

    EXPECT_EQ(control->valeur_reelle(QStringLiteral("inconnu")), 0.0);
    EXPECT_FALSE(control->diagnostics().isEmpty());

    EXPECT_EQ(control->valeur_reelle(QStringLiteral("xd")),
              control->modeHost().figure().value("xd").value_or(-1.0));
    EXPECT_TRUE(control->diagnostics().isEmpty());
}

TEST(FigureControl, AReloadFromItsOwnTextLeavesTheFigureAsSeen) {
    auto control = testing_support::loadedFigure(15, QSize(600, 400));
    ASSERT_TRUE(control) << "figure 15 did not load";
    const QPointF at = control->view().toPixel(control->modeHost().figure().item("P")->p1);
    testing_support::dragBy(*control, at, QPointF(-25, 10));
    std::vector<QRectF> boxes;
    for (const Scene::Label& label : control->scene().labels)
        boxes.push_back(label.box);
    control->recharger_texte(control->texte_actuel());
    EXPECT_TRUE(control->diagnostics().isEmpty());
    std::vector<QRectF> again;
    for (const Scene::Label& label : control->scene().labels)
        again.push_back(label.box);
    EXPECT_EQ(again, boxes);
}

// The live statements reload a figure from its own text at every tick: the text it was built
// from, nothing changed since, leaves it as it is; any change, or another text, loads again.
TEST(FigureControl, AReloadBuildsAgainOnlyWhatChanged) {
    auto control = testing_support::loadedFigure(9, QSize(600, 400));
    ASSERT_TRUE(control) << "figure 9 did not load";
    control->recharger_texte(control->texte_actuel());
    const std::uint64_t built = control->modeHost().figure().revision();
    control->recharger_texte(control->texte_actuel());
    EXPECT_EQ(control->modeHost().figure().revision(), built);

    const auto b = control->modeHost().figure().freePoint("B");
    ASSERT_TRUE(b);
    testing_support::dragBy(*control, control->view().toPixel(b->position), QPointF(-30, 20));
    const QString moved = control->texte_actuel();
    const std::uint64_t dragged = control->modeHost().figure().revision();
    control->recharger_texte(moved);
    EXPECT_NE(control->modeHost().figure().revision(), dragged);
    EXPECT_EQ(control->texte_actuel(), moved);

    // A text with a bad line tells it at every reload, the kept ones included.
    const QString bad = moved + QStringLiteral("\r\nZ point de coordonnées (1,");
    control->recharger_texte(bad);
    const QStringList told = control->diagnostics();
    EXPECT_FALSE(told.isEmpty());
    control->recharger_texte(bad);
    EXPECT_EQ(control->diagnostics(), told);
}

} // namespace
} // namespace talvinor::figures
