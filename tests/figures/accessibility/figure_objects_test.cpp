// SPDX-License-Identifier: GPL-3.0-or-later
#include "../tools/construction_fixture.h"
#include "figures/accessibility/figure_objects.h"

#include <QRegularExpression>
#include <algorithm>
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

FigureObjects objectsOf(FigureControl& control) {
    const geometry::Figure& figure = control.modeHost().figure();
    return figureObjects(figure, figure.drawItems(), control.view(), QSizeF(control.size()),
                         control.metrics());
}

// What a pupil hears of an object: its kind, then its name as the figure shows it.
const std::vector<QString> kinds{
    QStringLiteral("point"),       QStringLiteral("droite"),
    QStringLiteral("demi-droite"), QStringLiteral("segment"),
    QStringLiteral("cercle"),      QStringLiteral("marque de l'angle"),
    QStringLiteral("angle droit"), QStringLiteral("bissectrice de l'angle"),
    QStringLiteral("autre point"),
};

// Names the figures keep for themselves: a letter (and primes) followed by digits ("a13",
// "m1", "P1", "A'1"), or a word of a small letter and a capital ("sO").
const QRegularExpression
    internalName(QStringLiteral(R"([A-Za-z]'*\d|(^|[^A-Za-z'])[a-z][A-Z]($|[^A-Za-z']))"));

// Every object a pupil meets is named with its kind and a name of the figure's own showing: the
// table gives each figure's objects in its order, "*" marking those the keyboard moves. A
// handle whose name is not drawn is read as the point it stands under (B1 as B, M0 as M, P0 as
// P), or by what it lies on; a drawn piece of a line is the line its label names (the segment
// [a13a14] labelled (d)); the figure's hidden helpers never; labels only for the texts they show
// that no name already says.
// What the figure shows, "*" marking what the keyboard moves; each object in the figure's box,
// named with its kind and never by a name the figure keeps for itself.
std::vector<std::string> readAsThePupil(FigureControl& control) {
    const FigureObjects all = objectsOf(control);
    std::vector<std::string> shown;
    for (const FigureObject& o : all.objects) {
        shown.push_back(o.name.toStdString() + (o.movable ? " *" : ""));
        EXPECT_TRUE(QRectF(control.rect()).intersects(o.box)) << o.name.toStdString();
        if (o.text)
            continue;
        const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const QString& k) {
            return o.name.startsWith(k + u' ');
        });
        EXPECT_NE(kind, kinds.end()) << o.name.toStdString() << " has no kind";
        EXPECT_FALSE(internalName.match(o.name).hasMatch())
            << o.name.toStdString() << " says a name the figure keeps for itself";
    }
    return shown;
}

TEST_P(ReadObjects, NamedAsThePupilSeesThem) {
    const ObjectsCase& c = GetParam();
    auto control = testing_support::loadedFigure(c.figure, QSize(600, 400));
    ASSERT_TRUE(control) << "figure " << c.figure << " did not load";
    EXPECT_EQ(readAsThePupil(*control), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ReadObjects,
    testing::Values(
        ObjectsCase{1,
                    {"droite (d)", "point A *", "point B *", "point A'",
                     "A et A' sont symétriques par rapport à (d)"}},
        ObjectsCase{2,
                    {"droite (d)", "point A *", "point B *", "point A'",
                     "(d) est la médiatrice du segment [AA']"}},
        ObjectsCase{3,
                    {"A' et B' sont les symétriques des points A et B",
                     "par rapport à la droite (d) ; AB = 3,25 cm", "droite (d)", "point A *",
                     "point B *", "segment [AB]"}},
        ObjectsCase{4,
                    {"droite (d)", "point A *", "point B *", "droite (AB)", "point C *",
                     "A', B' et C' sont les symétriques des points",
                     "A , B et C par rapport à la droite (d)"}},
        ObjectsCase{5,
                    {"point O", "point A *", "point B *", "point A'",
                     "A' est le symétrique de A par rapport au point O"}},
        ObjectsCase{
            6,
            {"point O", "point A *", "point B *", "point A'", "O est le milieu du segment [AA']"}},
        ObjectsCase{7,
                    {"A' et B' sont les symétriques de A et B",
                     "par rapport au point O ; AB = 4,50 cm", "point O", "point A *", "point B *",
                     "segment [AB]"}},
        ObjectsCase{8,
                    {"A', B' et C' sont les symétriques des points",
                     "A , B et C par rapport au point O", "point O", "point A *", "point B *",
                     "droite (AB)", "point C *"}},
        ObjectsCase{9,
                    {"angle BAC et angle EDF sont symétriques par rapport à (d)",
                     "angle BAC = 47,0°", "droite (d)", "point A *", "point B *", "point C *",
                     "point D", "point E", "point F", "demi-droite [AB)", "demi-droite [AC)",
                     "demi-droite [DE)", "demi-droite [DF)", "marque de l'angle BAC"}},
        ObjectsCase{10,
                    {"angle BAC et angle EDF sont symétriques par rapport à O", "angle BAC = 55,5°",
                     "point O", "point A *", "point B *", "point C *", "point D", "point E",
                     "point F", "demi-droite [AB)", "demi-droite [AC)", "demi-droite [DE)",
                     "demi-droite [DF)", "marque de l'angle BAC"}},
        ObjectsCase{11,
                    {"droite (d)", "point de la droite (d) *", "point A *", "point B",
                     "A et B sont symétriques par rapport à (d)"}},
        ObjectsCase{12,
                    {"point de la droite (d) *", "autre point de la droite (d) *", "droite (d)",
                     "(d') et (d) sont symétriques par rapport à O", "point O *"}},
        ObjectsCase{13,
                    {"point O *", "point A *", "point du cercle (c) *", "cercle (c)", "point M *",
                     "point N", "La droite (AM) recoupe le cercle en N", "droite (AM)"}},
        ObjectsCase{
            14, {"point O *", "point du cercle (c) *", "cercle (c)", "point M *", "segment [OM]"}},
        ObjectsCase{15,
                    {"point O", "droite (Ox)", "point de la demi-droite [Oy) *", "droite (Oy)",
                     "point P *", "point H", "point K", "segment [PH]", "segment [PK]",
                     "angle droit en H", "angle droit en K", "cercle (c)", "marque de l'angle xOy",
                     "demi-droite [Ox)", "demi-droite [Oy)", "bissectrice de l'angle xOy"}}),
    [](const testing::TestParamInfo<ObjectsCase>& param) {
        return "figure" + std::to_string(param.param.figure);
    });

// What the pupil builds is named the same way, with the figure's objects around it: the table
// gives the tools' chains and what they take (the names proposed kept), then what the figure
// shows once they are built.
struct BuiltCase {
    int figure;
    std::vector<std::pair<const char*, std::vector<std::string>>> built;
    std::vector<std::string> shown;
};

TEST(ReadObjects, BuiltObjectsAreNamedAsThePupilSeesThem) {
    const std::vector<BuiltCase> cases{
        {3,
         {{"2-1-9-2", {"A", "d"}}, {"2-1-9-2", {"B", "d"}}, {"2-2-3-1", {"A'", "B'"}}},
         {"A' et B' sont les symétriques des points A et B",
          "par rapport à la droite (d) ; AB = 3,25 cm", "droite (d)", "point A *", "point B *",
          "segment [AB]", "point A'", "point B'", "segment [A'B']"}},
        {12,
         {{"2-2-1-6", {"d"}}},
         {"point de la droite (d) *", "autre point de la droite (d) *", "droite (d)",
          "(d') et (d) sont symétriques par rapport à O", "point O *", "droite (d')"}},
        {14,
         {{"2-2-1-3", {"[OM]", "M"}}},
         {"point O *", "point du cercle (c) *", "cercle (c)", "point M *", "segment [OM]",
          "droite (d)"}},
    };
    for (const BuiltCase& c : cases) {
        testing_support::ToolBench bench(c.figure);
        ASSERT_TRUE(bench) << "figure " << c.figure << " did not load";
        for (const auto& [chain, picks] : c.built) {
            bench.names.push_back(testing_support::ToolBench::acceptProposal);
            ASSERT_TRUE(bench.menu->trigger(chain)) << chain;
            for (const std::string& pick : picks)
                ASSERT_TRUE(bench.click(pick)) << chain << " " << pick;
        }
        EXPECT_EQ(readAsThePupil(*bench.control), c.shown) << "figure " << c.figure;
    }
}

// A line the figure does not draw is seen as the piece of it that it draws, so that what names
// the line (a tool's step, a test) finds that piece.
TEST(ReadObjects, AHiddenLineIsSeenAsItsDrawnPiece) {
    auto control = testing_support::loadedFigure(2, QSize(600, 400));
    ASSERT_TRUE(control);
    const FigureObjects all = objectsOf(*control);
    const FigureObject* line = all.find("d'");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->name, QStringLiteral("droite (d)"));
}

// The hat of an angle in a label is read as the word.
TEST(ReadObjects, AnglesInLabelsAreSaid) {
    auto control = testing_support::loadedFigure(9, QSize(600, 400));
    ASSERT_TRUE(control) << "figure 9 did not load";
    const FigureObjects all = objectsOf(*control);
    ASSERT_FALSE(all.objects.empty());
    EXPECT_EQ(all.objects.front().name,
              QStringLiteral(u"angle BAC et angle EDF sont symétriques par rapport à (d)"));
    EXPECT_TRUE(all.objects.front().text);
}

} // namespace
} // namespace talvinor::figures
