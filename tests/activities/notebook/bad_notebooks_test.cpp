// SPDX-License-Identifier: GPL-3.0-or-later
// Notebooks that are wrong, each with the problem told and where.
#include "activities/notebook/notebook_check.h"
#include "activities/notebook/notebook_reader.h"

#include <gtest/gtest.h>
#include <string>

namespace talvinor::activities {
namespace {

// A figure of two points, B free, tst 1 once B is on A.
const std::string figure = "figure :\n"
                           "Figure Géoplan\n"
                           "Position de Roxy: Xmin: -3, Xmax: 3, Ymax: 4\n"
                           "A point de coordonnées (0,2) dans le repère Roxy\n"
                           "B point libre\n"
                           "   Objet libre B, paramètres: 1, 1\n"
                           "tst = µ(AB<0.04) (unité de longueur Uoxy)\n"
                           "Fin de la figure\n";

// Lines 1 to 9; the figure starts at line 10.
const std::string entete = "cahier : Essai\n"
                           "activité : Amener B sur A\n"
                           "consigne : Déplace le point B sur le point A.\n"
                           "hypothèse : On sait que B est sur A.\n"
                           "si : Si deux points sont confondus,\n"
                           "alors : alors ils sont à la même place.\n"
                           "donc : Donc B=A.\n"
                           "test : Teste égalité des valeurs de tst et 1\n"
                           "solution : move B 0 2\n";

// One wrong notebook, with the place and the first words of the problem it must give. Lines and
// columns count from 1.
struct Mauvais {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* nom;
    std::string texte;
    int ligne;
    // Counted in characters, not bytes: in "complétion : C image de Z" the Z is at 25, though é
    // takes two bytes.
    int colonne;
    std::string debut; // how the message starts
};

// Prints the name alone, since GoogleTest would otherwise dump the bytes of the whole record in
// its messages.
void PrintTo(const Mauvais& m, std::ostream* os) {
    *os << m.nom;
}

// Changes the first occurrence only, in a copy, so the shared notebook stays as it was. The text
// looked for must be there: otherwise find gives npos and replace throws std::out_of_range.
std::string remplace(std::string texte, const std::string& avant, const std::string& apres) {
    texte.replace(texte.find(avant), avant.size(), apres);
    return texte;
}

class NotebookProblem : public testing::TestWithParam<Mauvais> {};

TEST_P(NotebookProblem, IsToldWithItsPlace) {
    const Mauvais& m = GetParam();
    const CahierLu lu = litLeCahier(m.texte);
    // The check runs only when reading found nothing. A row meant for the check must therefore be
    // readable, or the reader's problem is the one compared.
    const std::vector<ProblemeDeCahier> problemes =
        lu.problemes.empty() ? verifieLeCahier(lu, Verification::Complete) : lu.problemes;
    ASSERT_FALSE(problemes.empty());
    // Only the first problem counts. A row may cause others after it, but a change in the order of
    // the checks can break it.
    const ProblemeDeCahier& p = problemes.front();
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(p.ou, (PositionDansLeCahier{m.ligne, m.colonne})) << p.message;
    EXPECT_TRUE(p.message.starts_with(m.debut)) << p.message;
}

// Must stay below its two halves: strings at namespace scope are built in the order they are
// written.
const std::string bon = entete + figure;

// Most rows break the good notebook in one spot. At the start B is at (1,1) and A at (0,2), about
// 1.41 apart, so tst is not 1. Parameters 0, 2 put B on A, hence "already right", while "move B 1
// 1" leaves it where it was. The row measureNotInTheFigure needs two changes: without {mesure} in
// the proof, the complaint about a measure never quoted, also at 2:1, would come first.
INSTANTIATE_TEST_SUITE_P(
    Table, NotebookProblem,
    testing::Values(
        Mauvais{"empty", "", 1, 1, "le cahier est vide"},
        Mauvais{"onlyComments", "# rien\n\n  # encore rien\n", 1, 1, "le cahier est vide"},
        Mauvais{"notUtf8", remplace(bon, "Déplace", "D\xE9place"), 3, 13,
                "ce texte n'est pas en UTF-8"},
        Mauvais{"controlCharacter", remplace(bon, "Déplace", "D\x01place"), 3, 13,
                "caractère de contrôle"},
        Mauvais{"noTitle", remplace(bon, "cahier : Essai\n", ""), 1, 1,
                "le cahier n'a pas de titre"},
        Mauvais{"titleTwice",
                remplace(bon, "activité : Amener", "cahier : Deux\nactivité : Amener"), 2, 1,
                "le titre du cahier est déjà donné à la ligne 1"},
        Mauvais{"unknownField", remplace(bon, "consigne :", "consine :"), 3, 1,
                "champ inconnu «\u00A0consine\u00A0»"},
        Mauvais{"noColon", remplace(bon, "consigne :", "consigne"), 3, 1, "il manque le «\u00A0:"},
        Mauvais{"fieldTwice", remplace(bon, "donc :", "consigne : bis\ndonc :"), 7, 1,
                "«\u00A0consigne\u00A0» est déjà donné à la ligne 3"},
        Mauvais{"fieldBeforeActivity", "cahier : Essai\nconsigne : c\n", 2, 1,
                "«\u00A0consigne\u00A0» vient avant toute activité"},
        Mauvais{"barWithNothingAbove", remplace(bon, "donc :", "\n  | suite\ndonc :"), 8, 3,
                "«\u00A0|\u00A0» continue le champ de la ligne du dessus"},
        Mauvais{"barAfterATest", remplace(bon, "solution :", "| suite\nsolution :"), 9, 1,
                "«\u00A0test\u00A0» tient sur une ligne"},
        Mauvais{"hintBeforeTest", remplace(bon, "test :", "indice : aide\ntest :"), 8, 10,
                "un indice suit le test qu'il aide"},
        Mauvais{"yesOrNo", remplace(bon, "donc :", "observation : peut-être\ndonc :"), 7, 15,
                "on attend «\u00A0oui\u00A0» ou «\u00A0non\u00A0»"},
        Mauvais{"badMeasure", remplace(bon, "donc :", "mesure : surface s\ndonc :"), 7, 10,
                "mesure mal écrite"},
        Mauvais{"markWithoutMeasure", remplace(bon, "B=A.", "AB={mesure} cm"), 7, 8,
                "{mesure} cite la mesure, mais l'activité n'en a pas"},
        Mauvais{"measureNeverQuoted", remplace(bon, "donc :", "mesure : longueur tst\ndonc :"), 2,
                1, "la mesure «\u00A0tst\u00A0» n'est citée nulle part"},
        Mauvais{"badCondition",
                remplace(bon, "solution :", "complétion si tst := 1 : tst = 1\nsolution :"), 9, 12,
                "condition mal écrite"},
        Mauvais{"noInstruction",
                remplace(bon, "consigne : Déplace le point B sur le point A.\n", ""), 2, 1,
                "l'activité «\u00A0Amener B sur A\u00A0» n'a pas de consigne"},
        Mauvais{"noProof", remplace(bon, "alors : alors ils sont à la même place.\n", ""), 2, 1,
                "l'activité «\u00A0Amener B sur A\u00A0» n'a pas toute sa démonstration"},
        Mauvais{"noTest", remplace(bon, "test : Teste égalité des valeurs de tst et 1\n", ""), 2, 1,
                "l'activité «\u00A0Amener B sur A\u00A0» n'a pas de test"},
        Mauvais{"observationWithTest", remplace(bon, "donc :", "observation : oui\ndonc :"), 9, 8,
                "une observation n'a pas de test"},
        Mauvais{"noFigure", entete, 2, 1,
                "l'activité «\u00A0Amener B sur A\u00A0» n'a pas de figure"},
        Mauvais{"figureNotAlone", remplace(bon, "figure :\n", "figure : Figure Géoplan\n"), 10, 10,
                "«\u00A0figure\u00A0:\u00A0» se met seul sur sa ligne"},
        Mauvais{"truncated", remplace(bon, "Fin de la figure\n", ""), 10, 1,
                "la figure ne finit pas par sa ligne «\u00A0Fin de la figure\u00A0»"},
        Mauvais{"figureRunsIntoTheNextActivity",
                remplace(bon, "Fin de la figure\n", "") + "activité : Deux\n", 10, 1,
                "la figure ne finit pas par sa ligne «\u00A0Fin de la figure\u00A0» avant"},
        Mauvais{"sixteenActivities",
                [] {
                    std::string seize = "cahier : Seize\n";
                    for (int i = 0; i < 16; ++i)
                        seize += bon.substr(bon.find("activité"));
                    return seize;
                }(),
                2 + 15 * 16, 1, "un cahier tient au plus 15 activités"},
        // Against the figure engine.
        Mauvais{"figureLineNotRead", remplace(bon, "B point libre", "B pont libre"), 14, 3,
                "figure\u00A0: "},
        Mauvais{"testNotRead",
                remplace(bon, "Teste égalité des valeurs", "Tste égalité des valeurs"), 8, 8,
                "test\u00A0: "},
        Mauvais{"rightAtTheStart", remplace(bon, "paramètres: 1, 1", "paramètres: 0, 2"), 2, 1,
                "le dessin est déjà juste au départ"},
        Mauvais{"solutionWrong", remplace(bon, "move B 0 2", "move B 1 1"), 9, 12,
                "la solution ne rend pas le dessin juste"},
        Mauvais{"solutionMovesAFixedPoint", remplace(bon, "move B 0 2", "move A 0 2"), 9, 12,
                "«\u00A0A\u00A0» n'est pas un point libre"},
        Mauvais{"solutionNotUnderstood", remplace(bon, "move B 0 2", "bouge B"), 9, 12,
                "étape de solution mal écrite"},
        Mauvais{"solutionLineNotRead", remplace(bon, "move B 0 2", "+ C pont libre"), 9, 16,
                "solution\u00A0: "},
        Mauvais{"completionNotRead",
                remplace(bon, "solution :", "complétion : C image de Z\nsolution :"), 9, 25,
                "complétion\u00A0: "},
        Mauvais{"conditionOnAnUnknownValue",
                remplace(bon, "solution :", "complétion si zz = 1 : tst = 1\nsolution :"), 9, 24,
                "la condition lit «\u00A0zz\u00A0»"},
        Mauvais{"measureNotInTheFigure",
                remplace(remplace(bon, "donc :", "mesure : longueur ab\ndonc :"), "B=A.",
                         "AB={mesure}"),
                2, 1, "la mesure «\u00A0ab\u00A0» n'est pas un nombre de la figure"}),
    [](const testing::TestParamInfo<Mauvais>& cas) { return std::string(cas.param.nom); });

// The rows above rely on this: if the notebook they start from had a problem, they could pass or
// fail for a reason that is not theirs.
TEST(Notebook, AGoodOneHasNoProblem) {
    const CahierLu lu = litLeCahier(bon);
    EXPECT_TRUE(lu.problemes.empty());
    EXPECT_TRUE(verifieLeCahier(lu, Verification::Complete).empty());
    ASSERT_EQ(lu.cahier.activites.size(), 1u);
    // The step is kept without its field name, as the author wrote it after the colon.
    EXPECT_EQ(lu.cahier.activites[0].solution, std::vector<std::string>{"move B 0 2"});
}

// What opening needs is less than what an author's check asks: a solution that does not solve
// and an activity right at its start are the author's business, not the pupil's.
TEST(Notebook, OpeningLeavesThePedagogyToTheAuthorsCheck) {
    // The first text has a solution that leaves B at (1,1), away from A. The second starts with B
    // already on A.
    for (const std::string& texte : {remplace(bon, "move B 0 2", "move B 1 1"),
                                     remplace(bon, "paramètres: 1, 1", "paramètres: 0, 2")}) {
        const CahierLu lu = litLeCahier(texte);
        // Both texts must read without a problem, so that the two results below differ only by the
        // kind of check asked.
        ASSERT_TRUE(lu.problemes.empty());
        EXPECT_TRUE(verifieLeCahier(lu, Verification::Ouverture).empty());
        // Shows that the same text is still refused by the full check. Without this, a check that
        // never found anything would pass the test.
        EXPECT_FALSE(verifieLeCahier(lu, Verification::Complete).empty());
    }
}

} // namespace
} // namespace talvinor::activities
