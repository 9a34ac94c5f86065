// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << "«" << text.toStdString() << "»";
}

namespace talvinor::testing {
namespace {

const QString instructionOf1 =
    u"Activité 1\u00A0: Points symétriques par rapport à une droite. Consigne\u00A0: Déplace le "
    u"point B pour que la droite (d) soit la médiatrice du segment [AB]."_qs;
const QString instructionOf3 =
    u"Activité 3\u00A0: Symétrie axiale et conservation des longueurs. Consigne\u00A0: "
    u"Construis les symétriques A' et B' des points A et B par rapport à la droite (d) et trace "
    u"le segment [A'B']."_qs;
const QString proofOf1 =
    u"Hypothèse\u00A0: On sait que B est le symétrique du point A par rapport à la droite (d). "
    u"Démonstration\u00A0: Si deux points sont symétriques par rapport à une droite, alors cette "
    u"droite est la médiatrice du segment qui a ces points pour extrémités. Donc (d) est la "
    u"médiatrice du segment [AB]."_qs;
const QString notYet =
    u"Ce n'est pas encore juste\u00A0: change le dessin, puis teste-le à nouveau."_qs;

using Said = std::vector<QString>;

class SpokenFlow : public FormTest {
protected:
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    Said said() const { return form->said; }
};

TEST_F(SpokenFlow, StartUpSaysTheFirstActivityAndItsInstruction) {
    EXPECT_EQ(startupSaid, Said{instructionOf1});
}

// Opening by the mouse or by the keys says the activity opened, once; a layout that loads the
// activity again, or a click on the activity shown, says nothing.
TEST_F(SpokenFlow, OpeningAnActivitySaysItsTitleAndInstructionOnce) {
    clickLabel(2);
    EXPECT_EQ(said(), Said{instructionOf3});
    clearRecords();

    activate(*form);
    form->PictTab->setFocus();
    key(Qt::Key_Tab);
    key(Qt::Key_Home);
    key(Qt::Key_Return);
    EXPECT_EQ(said(), Said{instructionOf1});
    clearRecords();

    form->Form_Resize();
    clickLabel(0);
    EXPECT_TRUE(said().empty());
}

TEST_F(SpokenFlow, EachFailedCheckSaysSoAndNothingElse) {
    operations->defaultResult = 1;
    clickTest();
    EXPECT_EQ(said(), Said{notYet});
    clickTest();
    EXPECT_EQ(said(), (Said{notYet, notYet}));
}

// A passed check says so first, then reads the hypothesis and the proof as the panels show
// them, in one message: the focus rests on the focus holder as after every check.
TEST_F(SpokenFlow, APassedCheckSaysSoThenReadsTheHypothesisAndTheProof) {
    activate(*form);
    form->CmdTest->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(said(), Said{u"Bravo, c'est juste\u00A0! "_qs + proofOf1});
    EXPECT_TRUE(form->PictTab->hasFocus());
}

// An observation is no drawing to get right: its summary is given, its angles said as words.
TEST_F(SpokenFlow, AnObservationGivesItsSummaryInWords) {
    operations->values[u"v1"_qs] = 47.5;
    selectActivity(9);
    clearRecords();
    clickTest();
    EXPECT_EQ(said(),
              Said{u"Voici le résumé. Hypothèse\u00A0: On sait que angle BAC et angle EDF sont "
                   u"symétriques par rapport à (d) et que angle BAC=47,5°. Démonstration\u00A0: "
                   u"Si deux angles sont symétriques par rapport à une droite, alors ils ont la "
                   u"même mesure. Donc angle EDF=47,5°."_qs});
}

TEST_F(SpokenFlow, ASolvedActivityOpensWithItsStateHypothesisAndProof) {
    clickTest();
    clickLabel(1);
    clearRecords();
    clickLabel(0);
    EXPECT_EQ(said(), Said{u"Activité 1\u00A0: Points symétriques par rapport à une droite, "
                           u"réussie. "_qs +
                           proofOf1});
}

// The instruction panel is described by what it holds.
TEST_F(SpokenFlow, TheInstructionPanelIsDescribedByWhatItHolds) {
    EXPECT_EQ(form->PictHypo->accessibleDescription(), u"Consigne"_qs);
    EXPECT_EQ(form->PictDonc->accessibleDescription(), u"Démonstration"_qs);
    clickTest();
    EXPECT_EQ(form->PictHypo->accessibleDescription(), u"Hypothèse"_qs);
    clickLabel(1);
    EXPECT_EQ(form->PictHypo->accessibleDescription(), u"Consigne"_qs);
}

// While the pupil moves a point of a solved live activity the texts follow in silence; once a
// tick finds the measure at rest, what quotes it is said, once, and only when the measure
// quoted is not the one said last.
TEST_F(SpokenFlow, LiveStatementsAreSaidOnceTheMoveRests) {
    operations->values[u"xd"_qs] = 1.0;
    selectActivity(3);
    clickTest();
    form->Timer1_Timer();
    clearRecords();

    const auto tickAt = [&](double value) {
        operations->values[u"xd"_qs] = value;
        form->Timer1_Timer();
    };
    tickAt(1.5);
    tickAt(12.35);
    EXPECT_TRUE(said().empty()) << "said while the point moves";
    tickAt(12.35);
    const Said rested{u"On sait que [A'B'] est le symétrique de [AB] par rapport à (d) et que "
                      u"AB=12,3 cm. Donc A'B'=12,3 cm."_qs};
    EXPECT_EQ(said(), rested);
    tickAt(12.35);
    EXPECT_EQ(said(), rested) << "said again at rest";

    // 12.36 is quoted 12.3 as well; a move that comes back says nothing new either.
    tickAt(12.36);
    tickAt(12.36);
    tickAt(3.0);
    tickAt(12.35);
    tickAt(12.35);
    EXPECT_EQ(said(), rested) << "said a measure already said";
}

} // namespace
} // namespace talvinor::testing
