#include "figure_fixture.h"
#include "platform/twips.h"

#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>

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
    if (!control)
        GTEST_SKIP() << "figure 1 not available yet";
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

TEST(FigureControl, MovesInTwipsAndFitsTheFigureAgain) {
    platform::setTwipsPerPixelForTests(15.0);
    auto control = testing_support::loadedFigure(1, QSize(300, 200));
    if (!control) {
        platform::setTwipsPerPixelForTests(0.0);
        GTEST_SKIP() << "figure 1 not available yet";
    }
    const double before = control->view().scale;
    control->Move(150.0f, 300.0f, 9000.0f, 6000.0f);
    EXPECT_EQ(control->geometry(), QRect(10, 20, 600, 400));
    EXPECT_EQ(control->Width(), 9000.0f);
    EXPECT_NEAR(control->view().scale, 2.0 * before, 0.05 * before);
    platform::setTwipsPerPixelForTests(0.0);
}

TEST(FigureControl, TheTextKeepsItsAccentsBothWays) {
    auto control = testing_support::loadedFigure(1, QSize(600, 400));
    if (!control)
        GTEST_SKIP() << "figure 1 not available yet";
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
    if (!control)
        GTEST_SKIP() << "figure 3 not available yet";
    const QString text = control->texte_actuel();

    control->ajouter_texte(QStringLiteral("tst = 1\rZ point de coordonnées (1,"));
    EXPECT_FALSE(control->diagnostics().isEmpty());
    EXPECT_EQ(control->texte_actuel(), text);

    EXPECT_NE(control->resultat_test(QStringLiteral("Teste n'importe quoi")), 0);
    EXPECT_FALSE(control->diagnostics().isEmpty());

    EXPECT_EQ(control->valeur_reelle(QStringLiteral("inconnu")), 0.0);
    EXPECT_FALSE(control->diagnostics().isEmpty());

    EXPECT_EQ(control->valeur_reelle(QStringLiteral("xd")),
              control->engineFigure().value("xd").value_or(-1.0));
    EXPECT_TRUE(control->diagnostics().isEmpty());
}

TEST(FigureControl, AReloadFromItsOwnTextLeavesTheFigureAsSeen) {
    auto control = testing_support::loadedFigure(15, QSize(600, 400));
    if (!control)
        GTEST_SKIP() << "figure 15 not available yet";
    const QPointF at = control->view().toPixel(control->engineFigure().item("P")->p1);
    testing_support::sendMouse(*control, QEvent::MouseButtonPress, at, Qt::LeftButton,
                               Qt::LeftButton);
    testing_support::sendMouse(*control, QEvent::MouseMove, at + QPointF(-25, 10), Qt::NoButton,
                               Qt::LeftButton);
    testing_support::sendMouse(*control, QEvent::MouseButtonRelease, at + QPointF(-25, 10),
                               Qt::LeftButton, Qt::NoButton);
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

} // namespace
} // namespace talvinor::figures
