// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_fixture.h"
#include "figures/accessibility/figure_objects.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvinor::figures {
namespace {

struct ObjectsCase {
    int figure;
    // What the figure shows, in its order: "*" after a name marks an object the keyboard moves.
    std::vector<std::string> shown;
};

void PrintTo(const ObjectsCase& c, std::ostream* os) {
    *os << "figure " << c.figure;
}

class ReadObjects : public testing::TestWithParam<ObjectsCase> {};

// The objects are read with their kind and their name as the figure writes them; a handle
// whose name is not drawn is read as the point it stands under (B1 as B, M0 as M, P0 as P),
// hidden helpers of the figure never, and labels only for the texts they show.
TEST_P(ReadObjects, NamedAsThePupilSeesThem) {
    const ObjectsCase& c = GetParam();
    auto control = testing_support::loadedFigure(c.figure, QSize(600, 400));
    ASSERT_TRUE(control) << "figure " << c.figure << " did not load";
    const FigureObjects all =
        figureObjects(control->modeHost().figure(), control->modeHost().figure().drawItems(),
                      control->view(), QSizeF(control->size()), control->metrics());
    std::vector<std::string> shown;
    for (const FigureObject& o : all.objects) {
        shown.push_back(o.name.toStdString() + (o.movable ? " *" : ""));
        EXPECT_TRUE(QRectF(control->rect()).intersects(o.box)) << o.name.toStdString();
    }
    EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ReadObjects,
    testing::Values(
        ObjectsCase{1,
                    {"(d)", "segment", "point A *", "point B *", "point A'",
                     "A et A' sont symétriques par rapport à (d)"}},
        ObjectsCase{3,
                    {"A' et B' sont les symétriques des points A et B",
                     "par rapport à la droite (d) ; AB = 3,25 cm", "droite (d)", "point A *",
                     "point B *", "segment [AB]"}},
        ObjectsCase{12,
                    {"point *", "point *", "droite (d)",
                     "(d') et (d) sont symétriques par rapport à O", "point O *"}},
        ObjectsCase{13,
                    {"point O *", "point A *", "point *", "cercle (c)", "point M *", "point N",
                     "La droite (AM) recoupe le cercle en N", "droite (AM)"}},
        ObjectsCase{14, {"point O *", "point *", "cercle (c)", "point M *", "segment [OM]"}}),
    [](const testing::TestParamInfo<ObjectsCase>& param) {
        return "figure" + std::to_string(param.param.figure);
    });

// The hat of an angle in a label is read as the word.
TEST(ReadObjects, AnglesInLabelsAreSaid) {
    auto control = testing_support::loadedFigure(9, QSize(600, 400));
    ASSERT_TRUE(control) << "figure 9 did not load";
    const FigureObjects all =
        figureObjects(control->modeHost().figure(), control->modeHost().figure().drawItems(),
                      control->view(), QSizeF(control->size()), control->metrics());
    ASSERT_FALSE(all.objects.empty());
    EXPECT_EQ(all.objects.front().name,
              QStringLiteral(u"angle BAC et angle EDF sont symétriques par rapport à (d)"));
    EXPECT_TRUE(all.objects.front().text);
}

} // namespace
} // namespace talvinor::figures
