// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/proof_writer.h"
#include "notation/spoken_text.h"
#include "notation/typesetter.h"
#include "recording_surface.h"

#include <gtest/gtest.h>

namespace talvinor::notation {
namespace {

// Checks the wording that mark-up gets when it is read rather than drawn. The table feeds single
// strings to spokenText under the instruction's or the proof's rules. The last test writes on a
// panel with EcritConsigne and EcritRésumé and compares reading(), so it also covers what the
// panel keeps from one call to the next.
struct SpokenCase {
    const char* markup;
    bool proof;
    const char* spoken;
};

void PrintTo(const SpokenCase& c, std::ostream* os) {
    *os << c.markup;
}

class Spoken : public ::testing::TestWithParam<SpokenCase> {};

// The mark-up read as words: what the typesetters draw as signs is said.
TEST_P(Spoken, TheMarkupIsReadAsWords) {
    const SpokenCase& c = GetParam();
    EXPECT_EQ(spokenText(QString::fromUtf8(c.markup), c.proof ? proofPanel : instructionPanel),
              QString::fromUtf8(c.spoken));
}

// "B^AC" gains the word "angle", but "l'angle x^Oy" does not get it twice. ">=" becomes "≥" under
// the proof's rules and stays as typed under the instruction's. The literal is split after \xA0
// because "f" is a hexadecimal digit and would be taken into the escape.
INSTANTIATE_TEST_SUITE_P(
    Markup, Spoken,
    ::testing::Values(
        SpokenCase{"On sait que B^AC et E^DF sont symétriques", false,
                   "On sait que angle BAC et angle EDF sont symétriques"},
        SpokenCase{"la bissectrice de l'angle x^Oy.", false, "la bissectrice de l'angle xOy."},
        SpokenCase{"Donc  E^DF=47°", true, "Donc  angle EDF=47°"},
        SpokenCase{"Donc (d')//(d)", true, "Donc (d') parallèle à (d)"},
        SpokenCase{"(d) // (d')", false, "(d) parallèle à (d')"}, SpokenCase{"A/B", false, "A/B"},
        SpokenCase{"AB=3.45 cm.", false, "AB=3,45 cm."}, SpokenCase{"A_1 et A_", false, "A1 et A"},
        SpokenCase{"PH>=PK et PH>PK", true, "PH≥PK et PH>PK"},
        SpokenCase{"PH>=PK", false, "PH>=PK"},
        SpokenCase{"ligne\rsuivante\xC2\xA0"
                   "fin",
                   false, "ligne\nsuivante fin"},
        SpokenCase{"^", false, "angle "}));

// A panel reads what was set on it since it was cleared: the instruction alone, the proof's
// pieces one after another; clearing forgets it.
TEST(Spoken, APanelReadsItsPiecesUntilCleared) {
    testing::RecordingSurface panel(6000.0f, 12.0);
    EcritConsigne(panel, QStringLiteral("B^AC"));
    EXPECT_EQ(panel.reading(), QStringLiteral("angle BAC"));
    EcritConsigne(panel, QStringLiteral("(d')//(d)"));
    EXPECT_EQ(panel.reading(), QStringLiteral(u"(d') parallèle à (d)"));
    // Reprise 0 starts a new text, so the instruction set before is no longer read; -1 adds to
    // what is there.
    EcritRésumé(panel, QStringLiteral("Si\r"), 0);
    EcritRésumé(panel, QStringLiteral("alors."), -1);
    EXPECT_EQ(panel.reading(), QStringLiteral("Si\nalors."));
    panel.Cls();
    EXPECT_TRUE(panel.reading().isEmpty());
}

} // namespace
} // namespace talvinor::notation
