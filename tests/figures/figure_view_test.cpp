// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_fixture.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace talvinor::figures {
namespace {

struct ViewCase {
    int figure;
    QSize size;
};

class FigureView : public testing::TestWithParam<ViewCase> {};

// Every label and every place a free point can reach is inside the control.
TEST_P(FigureView, LabelsAndReachesLieInsideTheControl) {
    const ViewCase& c = GetParam();
    auto control = testing_support::loadedFigure(c.figure, c.size);
    ASSERT_TRUE(control) << "figure " << c.figure << " did not load";
    const QRectF inside = QRectF(QPointF(0, 0), QSizeF(c.size)).adjusted(-0.5, -0.5, 0.5, 0.5);
    const Scene& scene = control->scene();
    EXPECT_FALSE(scene.labels.empty());
    for (const Scene::Label& label : scene.labels) {
        EXPECT_TRUE(inside.contains(label.box))
            << label.point << " « " << label.text.plainText().toStdString() << " » "
            << label.box.x() << "," << label.box.y() << " " << label.box.width() << "x"
            << label.box.height();
    }
    const ViewMapping& view = control->view();
    for (const geometry::FreePoint& point : control->modeHost().figure().freePoints()) {
        // Corners rather than QRectF::contains, which refuses a reach reduced to one place.
        const QRectF reach = view.toPixelRect(point.reach);
        EXPECT_TRUE(inside.contains(reach.topLeft()) && inside.contains(reach.bottomRight()))
            << point.name;
    }
    EXPECT_TRUE(testing_support::sceneIsFinite(*control));
    EXPECT_TRUE(control->diagnostics().isEmpty())
        << control->diagnostics().join(QLatin1Char('\n')).toStdString();
}

std::vector<ViewCase> allFigures() {
    std::vector<ViewCase> cases;
    for (int n = 1; n <= 15; ++n) {
        cases.push_back({n, QSize(360, 240)});
        cases.push_back({n, QSize(1200, 800)});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Figures, FigureView, testing::ValuesIn(allFigures()),
                         [](const testing::TestParamInfo<ViewCase>& param) {
                             return "figure" + std::to_string(param.param.figure) + "_" +
                                    std::to_string(param.param.size.width());
                         });

TEST(FigureView, TheFramingFollowsTheSizeOnly) {
    auto control = testing_support::loadedFigure(9, QSize(600, 400));
    ASSERT_TRUE(control) << "figure 9 did not load";
    const ViewMapping before = control->view();
    // The pupil moves B to a corner of its frame; the live statements then reload the figure
    // from its own text, as they do every tick.
    const QPointF at = before.toPixel(control->modeHost().figure().freePoint("B")->position);
    testing_support::sendMouse(*control, QEvent::MouseButtonPress, at, Qt::LeftButton,
                               Qt::LeftButton);
    testing_support::sendMouse(*control, QEvent::MouseMove, at + QPointF(300, 300), Qt::NoButton,
                               Qt::LeftButton);
    testing_support::sendMouse(*control, QEvent::MouseButtonRelease, at + QPointF(300, 300),
                               Qt::LeftButton, Qt::NoButton);
    control->recharger_texte(control->texte_actuel());
    EXPECT_EQ(control->view(), before);
    control->resize(900, 600);
    EXPECT_NEAR(control->view().scale, before.scale * 1.5, before.scale * 0.02);
}

// A locked figure whose point F, hidden, lies far right of what is drawn, and the line that shows
// F.
const QString lockedFigureWithFarPoint =
    QStringLiteral(u"Figure Géoplan\r\nNuméro de version: 2\r\n\r\n"
                   u"Position de Roxy: Xmin: -2, Xmax: 2, Ymax: 2\r\n"
                   u"A point de coordonnées (0,0) dans le repère Roxy\r\n"
                   u"F point de coordonnées (9,0) dans le repère Roxy\r\n"
                   u"   Objet dessinable F, particularités: non dessiné\r\n"
                   u"Changement de cadrage interdit\r\n\r\n"
                   u"Commentaire\r\n\r\nFin de la figure\r\n");
const QString revealFarPoint =
    QStringLiteral(u"   Objet dessinable F, particularités: nom à droite");

// The lines the window may send later show F, and the framing made at load shows it already; a
// send that cannot apply (its object unknown) changes nothing.
TEST(FigureView, TheFramingShowsWhatTheLinesToComeReveal) {
    const QString& text = lockedFigureWithFarPoint;
    const QString& reveal = revealFarPoint;
    for (const bool told : {false, true}) {
        FigureControl control;
        control.resize(600, 400);
        if (told)
            control.setLinesToCome(
                {QStringLiteral("   Objet dessinable Z, particularités: bleu"), reveal});
        control.setTextedelafigure(text);
        control.show();
        const ViewMapping framed = control.view();
        control.ajouter_texte(reveal);
        ASSERT_TRUE(control.diagnostics().isEmpty());
        EXPECT_EQ(control.view(), framed);
        const QRectF inside = QRectF(control.rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
        const Scene& scene = control.scene();
        ASSERT_EQ(scene.labels.size(), 2u);
        EXPECT_EQ(inside.contains(scene.labels[1].box), told);
    }
}

// What the framing must show is gathered once per figure: at a new size it is measured again, and
// frames the figure as a control made at that size does.
TEST_P(FigureView, AResizedControlFramesAsOneMadeAtItsSize) {
    const ViewCase& c = GetParam();
    auto resized = testing_support::loadedFigure(c.figure, QSize(500, 330));
    ASSERT_TRUE(resized) << "figure " << c.figure << " did not load";
    resized->view();
    resized->resize(c.size);
    const auto made = testing_support::loadedFigure(c.figure, c.size);
    EXPECT_EQ(resized->view(), made->view());
}

// A change made while the framing is locked leaves the view as it was, but the next resize frames
// the figure as it now stands: F, shown by the change, lies inside.
TEST(FigureView, AResizeAfterALockedChangeFramesTheChangedFigure) {
    FigureControl control;
    control.resize(600, 400);
    control.setTextedelafigure(lockedFigureWithFarPoint);
    control.show();
    const ViewMapping framed = control.view();
    control.ajouter_texte(revealFarPoint);
    ASSERT_TRUE(control.diagnostics().isEmpty());
    ASSERT_EQ(control.view(), framed);
    control.resize(660, 440);
    const QRectF inside = QRectF(control.rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    const Scene& scene = control.scene();
    ASSERT_EQ(scene.labels.size(), 2u);
    EXPECT_TRUE(inside.contains(scene.labels[1].box));
}

// Before the first layout the figures have their small design sizes, or none at all: the view
// and what is drawn stay finite.
TEST(FigureView, TinySizesStayFinite) {
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(61, 37), QSize(49, 33)}) {
        for (const int n : {1, 9, 15}) {
            auto control = testing_support::loadedFigure(n, QSize(300, 200));
            ASSERT_TRUE(control) << "figure " << n << " did not load";
            control->resize(size);
            const ViewMapping& view = control->view();
            EXPECT_TRUE(std::isfinite(view.scale) && view.scale > 0.0) << n;
            EXPECT_TRUE(std::isfinite(view.originX) && std::isfinite(view.originY)) << n;
            EXPECT_TRUE(testing_support::sceneIsFinite(*control)) << n;
            QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
            control->render(&image);
        }
    }
}

} // namespace
} // namespace talvinor::figures
