// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_fixture.h"
#include "figures/tools/buildable_objects.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace talvinor::figures {
namespace {

// The objects the built figure holds that the figure itself did not.
std::vector<std::string> added(const geometry::Figure& before, const geometry::Figure& after) {
    std::set<std::string> names;
    for (const geometry::DrawItem& item : before.drawItems())
        names.insert(item.name);
    std::vector<std::string> out;
    for (const geometry::DrawItem& item : after.drawItems())
        if (!names.contains(item.name))
            out.push_back(item.name);
    return out;
}

struct Buildable {
    int figure;
    std::vector<std::string> objects;
    // Statements that hold on the built figure: what was built is what the activity expects.
    std::vector<const char*> holding;
};

void PrintTo(const Buildable& b, std::ostream* os) {
    *os << "figure " << b.figure;
}

class BuildableObjects : public testing::TestWithParam<Buildable> {};

// What the tools build on the figure's own axis, centre or transformation is there; images
// through a point the pupil moves (A's through B in 7) and the axes made of moving points ([AB]
// in 3) are not.
TEST_P(BuildableObjects, TheToolsBuildOnTheFixedElementsOnly) {
    const Buildable& b = GetParam();
    auto control = testing_support::loadedFigure(b.figure, QSize(600, 400));
    ASSERT_TRUE(control) << "figure " << b.figure << " did not load";
    const geometry::Figure& figure = control->modeHost().figure();
    const geometry::Figure built = withBuildableObjects(figure, {});
    EXPECT_EQ(added(figure, built), b.objects);
    for (const char* statement : b.holding)
        EXPECT_EQ(built.test(statement), 0) << statement;
}

INSTANTIATE_TEST_SUITE_P(
    Figures, BuildableObjects,
    testing::Values(
        Buildable{3, {"A'", "B'"}, {"Teste égalité de a'0 et A'", "Teste égalité de b'0 et B'"}},
        Buildable{7,
                  {"A'", "B'", "[AO]", "[BO]"},
                  {"Teste égalité de a'0 et A'", "Teste égalité de b'0 et B'"}},
        Buildable{12, {"d'"}, {"Teste égalité de d' et a17"}}, Buildable{13, {}, {}}),
    [](const testing::TestParamInfo<Buildable>& param) {
        return "figure" + std::to_string(param.param.figure);
    });

// Eight fixed points and the translation tool: 336 choices of three points, built up to the
// bound only.
TEST(BuildableObjects, ManyChoicesStopAtTheBound) {
    QString text = QStringLiteral(u"Figure Géoplan\r\nNuméro de version: 2\r\n\r\n"
                                  u"Position de Roxy: Xmin: -4, Xmax: 4, Ymax: 3\r\n");
    for (int i = 0; i < 8; ++i)
        text += QStringLiteral(u"P%1 point de coordonnées (%1,0) dans le repère Roxy\r\n").arg(i);
    text += QStringLiteral(u"Options interdites: 2-1-1,2-1-2,2-1-3,2-1-9-2,2-1-9-3,2-2,2-3\r\n"
                           u"\r\nCommentaire\r\n\r\nFin de la figure\r\n");
    FigureControl control;
    control.setTextedelafigure(text);
    ASSERT_TRUE(control.diagnostics().isEmpty())
        << control.diagnostics().join(QLatin1Char('\n')).toStdString();
    const geometry::Figure& figure = control.modeHost().figure();
    EXPECT_EQ(added(figure, withBuildableObjects(figure, {})).size(), maxBuilt);
}

} // namespace
} // namespace talvinor::figures
