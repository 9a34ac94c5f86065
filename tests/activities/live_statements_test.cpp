// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"

#include <limits>
#include <ostream>

namespace talvinor::testing {
namespace {

// Checks what a timer tick, a check or a reload writes for the activities whose proof quotes a
// measure of the figure. A test puts a number in operations->values, calls solve, runs the tick by
// hand, then compares what operations and writer recorded. The value must be there before solve,
// because the check takes a first measure. solve clears the records last, so that only the later
// step is seen. LiveTexts runs the same path over a table of activities.
class LiveStatements : public FormTest {
protected:
    void solve(int n) {
        selectActivity(n);
        clickTest();
        clearRecords();
    }
};

TEST_F(LiveStatements, ATickOutsideTheFourLiveActivitiesDoesNothingAtAll) {
    // The live activities are 3, 7, 9 and 10. Their neighbours 2, 4, 8 and 11 are here so that a
    // bound wrong by one shows.
    for (const int n : {1, 2, 4, 8, 11, 15}) {
        solve(n);
        form->Timer1_Timer();
        EXPECT_TRUE(operations->calls.empty()) << n;
        EXPECT_TRUE(writer.texts.empty()) << n;
    }
}

TEST_F(LiveStatements, AnUnchangedValueReloadsTheFigureButRedrawsNothing) {
    operations->values[u"xd"_qs] = 3.45;
    solve(3);
    form->Timer1_Timer();
    // The vectors are compared in order and in number: the text is read, "texte 3" is handed to
    // the reload, and only then is xd read. Reading xd before the reload would fail here.
    const std::vector<FigureCall> attendu = {{3, u"texte_actuel"_qs, {}},
                                             {3, u"recharger_texte"_qs, u"texte 3"_qs},
                                             {3, u"valeur_reelle"_qs, u"xd"_qs}};
    EXPECT_EQ(operations->calls, attendu);
    EXPECT_TRUE(writer.texts.empty());
    EXPECT_EQ(form->DerniereMesure, 3.45);
}

// One activity, the name of the value it reads, that value at the tick, and the writes expected in
// their order.
struct LiveRow {
    int activite;
    const char16_t* nom;
    double valeur;
    std::vector<Written> textes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of LiveRow.
void PrintTo(const LiveRow& row, std::ostream* os) {
    *os << "activité " << row.activite << ", " << row.valeur;
}

class LiveTexts : public LiveStatements, public ::testing::WithParamInterface<LiveRow> {};

TEST_P(LiveTexts, AChangedMeasureRewritesBothPanelsAtTheNextTick) {
    const LiveRow& row = GetParam();
    // The check takes 1.0 as its measure. Each row's value differs from it, and without that
    // difference the tick would redraw nothing.
    operations->values[QString::fromUtf16(row.nom)] = 1.0;
    solve(row.activite);
    operations->values[QString::fromUtf16(row.nom)] = row.valeur;
    form->Timer1_Timer();
    EXPECT_EQ(writer.texts, row.textes);
    EXPECT_EQ(form->DerniereMesure, row.valeur);
}

// Activities 3 and 7 read xd, 9 and 10 read v1. The text shortens the number: 12.35 is shown as
// 12.3, not 12.4, and 0.75 as .75. DerniereMesure must still hold the full 12.35.
INSTANTIATE_TEST_SUITE_P(
    FourActivities, LiveTexts,
    ::testing::Values(
        LiveRow{3,
                u"xd",
                12.35,
                {{Written::Hypo,
                  u"On sait que [A'B'] est le symétrique de [AB] par rapport à (d)\ret que  "
                  u"AB=12.3 cm"_qs,
                  0},
                 {Written::Donc,
                  u"Si deux segments sont symétriques par rapport à une droite,\r"_qs, 0},
                 {Written::Donc, u"alors ils ont la même longueur.\r"_qs, -1},
                 {Written::Donc, u"Donc A'B'=12.3 cm"_qs, -1}}},
        LiveRow{
            7,
            u"xd",
            0.75,
            {{Written::Hypo,
              u"On sait que [A'B'] est le symétrique de [AB] par rapport à O\ret que  "
              u"AB=.75 cm"_qs,
              0},
             {Written::Donc, u"Si deux segments sont symétriques par rapport à un centre,\r"_qs, 0},
             {Written::Donc, u"alors ils ont la même longueur.\r"_qs, -1},
             {Written::Donc, u"Donc A'B'=.75 cm"_qs, -1}}},
        LiveRow{
            9,
            u"v1",
            123.5,
            {{Written::Hypo,
              u"On sait que B^AC et E^DF sont symétriques par rapport à (d) et que "
              u"B^AC=123.5°"_qs,
              0},
             {Written::Donc, u"Si deux angles sont symétriques par rapport à une droite,\r"_qs, 0},
             {Written::Donc, u"alors ils ont la même mesure.\r"_qs, -1},
             {Written::Donc, u"Donc  E^DF=123.5°"_qs, -1}}},
        LiveRow{
            10,
            u"v1",
            99.5,
            {{Written::Hypo,
              u"On sait que B^AC et E^DF sont symétriques par rapport à O et que "
              u"B^AC=99.5°"_qs,
              0},
             {Written::Donc, u"Si deux angles sont symétriques par rapport à un centre,\r"_qs, 0},
             {Written::Donc, u"alors ils ont la même mesure.\r"_qs, -1},
             {Written::Donc, u"Donc  E^DF=99.5°"_qs, -1}}}));

TEST_F(LiveStatements, AngleProofsDropTheirConclusionByFourTenthsOfALine) {
    for (const int n : {3, 9}) {
        operations->values[u"xd"_qs] = 4.0;
        operations->values[u"v1"_qs] = 40.0;
        selectActivity(n);
        // Cleared before the click and not after it as in solve, because the pen positions are
        // those of the check's own writes.
        clearRecords();
        clickTest();
        // The clearing of the panel, then the three pieces.
        ASSERT_EQ(writer.doncPenY.size(), 4u);
        // The pen where the third piece starts, against where the second piece left it.
        const float troisieme = writer.doncPenY[3];
        const std::vector<Written> textes = writer.meaningful();
        // The qualified name calls Form1's own function, past any override. Replaying the first
        // two pieces, textes[0] being the hypothesis, leaves the pen where the third would start
        // without an extra step.
        form->Form1::EcritRésumé(textes[1].text, 0);
        form->Form1::EcritRésumé(textes[2].text, -1);
        const float apresDeuxieme = form->PictDonc->CurrentY();
        const float marche = n == 9 ? 0.4f * form->PictDonc->TextHeight(u"|"_qs) : 0.0f;
        EXPECT_FLOAT_EQ(troisieme, apresDeuxieme + marche) << n;
        // With a height of zero the step would vanish and activity 9 would prove nothing.
        EXPECT_GT(form->PictDonc->TextHeight(u"|"_qs), 0.0f);
        clearRecords();
    }
}

TEST_F(LiveStatements, EveryLoadingWritesTheLiveTextsAgain) {
    operations->values[u"xd"_qs] = 2.5;
    solve(7);
    ASSERT_EQ(form->Timer1->Interval(), 400);
    std::vector<int> intervalles;
    writer.onWrite = [&] { intervalles.push_back(form->Timer1->Interval()); };
    form->ChargeExo();
    // The timer is stopped before anything is written, and started again for the live texts.
    ASSERT_FALSE(intervalles.empty());
    EXPECT_EQ(intervalles.front(), 0);
    EXPECT_EQ(writer.meaningful().size(), 4u);
    EXPECT_EQ(form->DerniereMesure, 2.5);
    EXPECT_EQ(form->Timer1->Interval(), 400);
}

TEST_F(LiveStatements, AMeasureThatIsNotANumberIsNeverShown) {
    operations->values[u"xd"_qs] = std::numeric_limits<double>::quiet_NaN();
    solve(3);
    // solve has cleared its records, so the loop reads what the tick writes for infinity. Writing
    // nothing passes too.
    operations->values[u"xd"_qs] = std::numeric_limits<double>::infinity();
    form->Timer1_Timer();
    for (const Written& w : writer.texts) {
        EXPECT_FALSE(w.text.contains(u"nan"_qs, Qt::CaseInsensitive)) << w;
        EXPECT_FALSE(w.text.contains(u"inf"_qs, Qt::CaseInsensitive)) << w;
    }
}

} // namespace
} // namespace talvinor::testing
