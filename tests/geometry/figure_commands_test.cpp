// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of talvinor-figure, one answer line each.
#include "figure_commands.h"
#include "figure_text.h"

namespace talvinor::geometry {
namespace {

// All commands run in order on one figure, so an answer may depend on the lines before it. B
// starts at parameters 0.5, 0.25 of a frame going from (0,0) to (2,2), hence "1 0.5".
TEST(FigureCommands, AnswerEachCommand) {
    Figure f;
    testing::loadClean(f, testing::joinLines({
                              "A point de coordonnées (0,0) dans le repère Roxy",
                              "U point de coordonnées (2,2) dans le repère Roxy",
                              "F cadre de diagonale [AU]",
                              "B point libre dans le cadre F",
                              "   Objet libre B, paramètres: 0.5, 0.25",
                              "d droite (AB)",
                              "c cercle de centre A passant par B",
                              "x = AB/0",
                              "Cm0 (touche R) position mémorisée de Roxy, B",
                              "   Paramètres pour Cm0: 1 2 3 0.25 0.25",
                          }));
    struct Case {
        const char* command;
        const char* answer;
    } cases[] = {
        {"@ B", "1 0.5"},
        {"@ d", "0 0 1 0.5"},
        {"@ c", "0 0 1.118033988749895"},
        {"= x", "undefined"},
        {"@ Z", "undefined"},
        {"+ y = 0.1+0.2", "ok"},
        {"= y", "0.30000000000000004"},
        {"? Teste point B sur d", "0"},
        {"? Teste point U sur d", "1"},
        {"? n'importe quoi", "2"},
        {"move B 5 -1", "2 0"},
        {"move A 1 1", "erreur : A n'est pas un point libre mobile"},
        {"reset", "ok"},
        {"@ B", "0.5 0.5"},
        {"+ z = (", "ligne 1, colonne 6 : expression attendue en fin de ligne"},
        {"reload", "ok"},
        {"= y", "0.30000000000000004"},
        {"frobnicate", "erreur : commande inconnue"},
    };
    // Moving B to (5,-1) stops at the frame's corner (2,0). After reset, B has the parameters
    // stored with Cm0, 0.25 and 0.25, which give (0.5,0.5). The added y survives the reload, and
    // the refused z leaves the figure usable. Test answers are 0 for true, 1 for false and 2 for
    // an unreadable statement.
    for (const Case& c : cases)
        EXPECT_EQ(tools::runCommand(f, c.command), c.answer) << c.command;
    // The whole text is framed by a line of dashes and a line of dots, and the answer carries no
    // final line break.
    std::string text = tools::runCommand(f, "text");
    EXPECT_TRUE(text.starts_with("---\nFigure Géoplan\n"));
    EXPECT_TRUE(text.ends_with("\nFin de la figure\n..."));
}

} // namespace
} // namespace talvinor::geometry
