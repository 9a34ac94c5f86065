// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvinor::figures {
namespace {

using testing_support::ToolBench;

// A plain figure where nothing is forbidden: A, B, C, the lines d = (AB) and e = (AC), the
// symmetry sA, and hidden witnesses of the expected results.
const QString plainFigure =
    QStringLiteral(u"Figure Géoplan\r\n"
                   u"Numéro de version: 2\r\n"
                   u"\r\n"
                   u"Position de Roxy: Xmin: -4, Xmax: 4, Ymax: 3\r\n"
                   u"Objet dessinable Roxy, particularités: rouge, non dessiné\r\n"
                   u"A point de coordonnées (-1,0) dans le repère Roxy\r\n"
                   u"B point de coordonnées (1,0) dans le repère Roxy\r\n"
                   u"C point de coordonnées (0,1.5) dans le repère Roxy\r\n"
                   u"d droite (AB)\r\n"
                   u"e droite (AC)\r\n"
                   u"sA symétrie de centre A\r\n"
                   u"m0 point de coordonnées (0,0) dans le repère Roxy\r\n"
                   u"   Objet dessinable m0, particularités: non dessiné\r\n"
                   u"t0 point de coordonnées (2,1.5) dans le repère Roxy\r\n"
                   u"   Objet dessinable t0, particularités: non dessiné\r\n"
                   u"s0 point de coordonnées (0,-1.5) dans le repère Roxy\r\n"
                   u"   Objet dessinable s0, particularités: non dessiné\r\n"
                   u"u0 point de coordonnées (-3,0) dans le repère Roxy\r\n"
                   u"   Objet dessinable u0, particularités: non dessiné\r\n"
                   u"p0 droite (Ct0)\r\n"
                   u"   Objet dessinable p0, particularités: non dessiné\r\n"
                   u"F point libre\r\n"
                   u"   Objet libre F, paramètres: 2.5, -2\r\n"
                   u"Cm0 (touche R) position mémorisée de Roxy, F\r\n"
                   u"   Paramètres pour Cm0: 0 0 1 2.5 -2\r\n"
                   u"Commentaire\r\n"
                   u"\r\n"
                   u"Fin de la figure\r\n");

struct ToolCase {
    const char* chain;
    std::vector<std::string> clicks;
    const char* name;                 // empty: named by its notation
    std::vector<const char*> holding; // test statements that must hold afterwards
    double radius = 0;                // for a circle
};

void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.chain;
}

class EveryTool : public testing::TestWithParam<ToolCase> {};

// Every construction tool of the tree builds its object, and that object survives a reload.
// Builds the case's object, taking each object with the mouse or from the keyboard, and checks
// what was built.
void buildAndCheck(const ToolCase& c, bool byKeys) {
    ToolBench bench(plainFigure, QSize(600, 400));
    ASSERT_TRUE(bench.control->diagnostics().isEmpty())
        << bench.control->diagnostics().join(QLatin1Char('\n')).toStdString();
    bench.transformation = "sA";
    if (*c.name)
        bench.names.push_back(QString::fromUtf8(c.name));
    ASSERT_TRUE(bench.menu->trigger(c.chain));
    for (const std::string& object : c.clicks)
        ASSERT_TRUE(byKeys ? bench.key(object) : bench.click(object)) << object;
    EXPECT_FALSE(bench.tools->constructing());
    EXPECT_TRUE(bench.runner->message().isEmpty()) << bench.runner->message().toStdString();
    EXPECT_FALSE(bench.runner->pupilObjects().empty());
    bench.control->recharger_texte(bench.control->texte_actuel());
    EXPECT_TRUE(bench.control->diagnostics().isEmpty());
    for (const char* statement : c.holding)
        EXPECT_EQ(bench.statement(statement), 0) << statement;
    if (c.radius > 0) {
        const auto circle = bench.control->modeHost().figure().item(c.name);
        ASSERT_TRUE(circle && circle->defined);
        EXPECT_NEAR(circle->radius, c.radius, 1e-9);
    }
    // And it is undone whole.
    EXPECT_TRUE(bench.history->undo());
    for (const std::string& own : bench.runner->pupilObjects())
        ADD_FAILURE() << own << " left after undo";
}

TEST_P(EveryTool, BuildsWhatItSays) {
    buildAndCheck(GetParam(), false);
}

// Every step of every tool can be taken with Tab and Enter alone.
TEST_P(EveryTool, BuildsTheSameFromTheKeyboard) {
    buildAndCheck(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, EveryTool,
    testing::Values(
        ToolCase{"2-1-1", {"A", "B"}, "I", {"Teste égalité de m0 et I"}},
        ToolCase{"2-1-2", {"d", "e"}, "I", {"Teste égalité de A et I"}},
        ToolCase{"2-1-3", {"C", "d"}, "H", {"Teste égalité de m0 et H"}},
        ToolCase{"2-1-9-1", {"C", "A", "B"}, "C'", {"Teste égalité de t0 et C'"}},
        ToolCase{"2-1-9-2", {"C", "d"}, "C'", {"Teste égalité de s0 et C'"}},
        ToolCase{"2-1-9-3", {"B", "A"}, "B'", {"Teste égalité de u0 et B'"}},
        ToolCase{"2-2-1-1", {"A", "C"}, "f", {"Teste égalité de f et e"}},
        ToolCase{"2-2-1-2", {"d", "C"}, "f", {"Teste égalité de f et p0"}},
        ToolCase{"2-2-1-3",
                 {"d", "C"},
                 "f",
                 {"Teste point m0 sur f", "Teste orthogonalité des droites f et d"}},
        ToolCase{"2-2-1-4", {"A", "B"}, "f", {"Teste point m0 sur f", "Teste point C sur f"}},
        ToolCase{"2-2-1-6", {"e"}, "f", {"Teste égalité de f et e"}},
        ToolCase{"2-2-2", {"A", "C"}, "", {"Teste existence d'un objet [AC)"}},
        ToolCase{"2-2-3-1", {"A", "C"}, "", {"Teste existence d'un objet [AC]"}},
        ToolCase{"2-2-3-2",
                 {"A", "B", "C"},
                 "",
                 {"Teste existence d'un objet [AB]", "Teste existence d'un objet [BC]",
                  "Teste existence d'un objet [CA]"}},
        ToolCase{"2-3-1", {"A", "B"}, "c", {}, 2.0}, ToolCase{"2-3-2", {"A", "B"}, "c", {}, 1.0}));

// A tool refuses to take the same object twice and to build a segment that exists already.
TEST(ToolRefusals, SameObjectTwiceAndExistingSegments) {
    ToolBench bench(plainFigure, QSize(600, 400));
    ASSERT_TRUE(bench.menu->trigger("2-2-3-1"));
    ASSERT_TRUE(bench.click("A"));
    ASSERT_TRUE(bench.click("A"));
    EXPECT_EQ(bench.runner->picks().size(), 1u);
    ASSERT_TRUE(bench.click("C"));
    EXPECT_FALSE(bench.tools->constructing());
    const std::string once = bench.text();
    // [CA] is [AC] again, which must not be redefined.
    ASSERT_TRUE(bench.construct("2-2-3-1", {"C", "A"}));
    EXPECT_FALSE(bench.runner->message().isEmpty());
    EXPECT_EQ(bench.text(), once);
    // The message goes at the pupil's next click.
    bench.clickAt(QPointF(5, 5));
    EXPECT_TRUE(bench.runner->message().isEmpty());
}

// Only the figure's own named transformations can be applied: an answer that names anything
// else builds nothing.
TEST(ToolRefusals, OnlyNamedTransformationsApply) {
    ToolBench three(3);
    ToolBench twelve(12);
    ASSERT_TRUE(three && twelve) << "a figure did not load";
    EXPECT_TRUE(three.runner->transformations().empty());
    const auto choices = twelve.runner->transformations();
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].name, "sO");
    EXPECT_EQ(choices[0].definition, "symétrie de centre O");

    const std::string before = twelve.text();
    twelve.transformation = "d";
    twelve.names.push_back(QStringLiteral("d'"));
    ASSERT_TRUE(twelve.menu->trigger("2-2-1-6"));
    ASSERT_TRUE(twelve.click("d"));
    EXPECT_FALSE(twelve.tools->constructing());
    EXPECT_EQ(twelve.text(), before);
}

} // namespace
} // namespace talvinor::figures
