// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/check_acknowledgement.h"
#include "form_fixture.h"

#include <QStringList>

namespace talvinor::testing {
namespace {

using activities::Activite;

// The statements the check of activity n asks, in order, as its record holds them.
QStringList statementsOf(const Activite& a) {
    QStringList out;
    for (const activities::TestDuDessin& t : a.tests)
        out.push_back(QString::fromStdString(t.enonce));
    return out;
}

// Expected on each passed check after the activity's own completion lines, also where there are
// none, as for 9 and 10.
const QString options = u"Options interdites: 2,3,4,5,6"_qs;

// The activity's own completion lines, one string a call, the figure's value of each condition
// being v.
QStringList completionOf(const Activite& a, double v = 1.0) {
    QStringList out;
    for (const activities::EnvoiDeCompletion& e : a.completion) {
        // A send without a condition applies at any value. With egaleA 1 and siEgale true, v = 1
        // keeps the lines and v = 0 drops them; siEgale false turns that round.
        if (!e.condition || (v == e.condition->egaleA) == e.condition->siEgale)
            out.push_back(QString::fromStdString(e.lignes));
    }
    return out;
}

// The parameter is the activity's number, counted from 1. Expected statements and texts are read
// from the same records the window uses, so these tests check what it does with them, not their
// wording.
class EachActivity : public FormTest, public ::testing::WithParamInterface<int> {
protected:
    const Activite& record(int n) { return form->flow().activite(n); }
    QString consigneOf(int n) { return QString::fromStdU16String(record(n).consigne); }
};

TEST_P(EachActivity, StartsWithItsInstructionAndTheButtonCaptionItsFigureRemembers) {
    const int n = GetParam();
    // Activity 1 is already open after start-up, so nothing is clicked for it and the writer stays
    // empty; its texts come from startup instead.
    selectActivity(n);
    const bool observation = n == 9 || n == 10;
    const QString caption = observation ? u"Avoir le résumé"_qs : u"Tester le dessin"_qs;
    // Start-up may load twice: once on its width change, once more when the window is shown.
    const std::vector<Written> ecrits = n == 1 ? startup : writer.meaningful();
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(ecrits.empty());
    for (const Written& w : ecrits)
        EXPECT_EQ(w, (Written{Written::Hypo, consigneOf(n), 0}));
    EXPECT_FALSE(form->PictHypo->isHidden());
    EXPECT_TRUE(form->PictDonc->isHidden());
    EXPECT_FALSE(form->CmdTest->isHidden());
    EXPECT_EQ(form->CmdTest->Caption(), caption);
    EXPECT_EQ(form->Figure(n).Tag, caption);
    EXPECT_EQ(form->Timer1->Interval(), 0);
}

// Every activity but the two observations, whose check always passes.
class CheckedActivity : public EachActivity {};

TEST_P(CheckedActivity, FailedCheckAsksItsStatementsInOrderAndRemembersTheNewCaption) {
    const int n = GetParam();
    selectActivity(n);
    // Any statement not listed in results now answers 1, which counts as a failure.
    operations->defaultResult = 1;
    clearRecords();
    clickTest();

    std::vector<FigureCall> attendu;
    for (const QString& s : statementsOf(record(n)))
        attendu.push_back({n, u"resultat_test"_qs, s});
    // Comparing the whole list also proves that a failing first statement doesn't stop the later
    // ones from being asked, and that a failed check sends no completion.
    EXPECT_EQ(operations->calls, attendu);
    EXPECT_EQ(form->CmdTest->Caption(), u"Tester à nouveau le dessin"_qs);
    EXPECT_EQ(form->Figure(n).Tag, u"Tester à nouveau le dessin"_qs);
    EXPECT_FALSE(form->CmdTest->isHidden());
    // Labels count from 0, activities from 1.
    EXPECT_EQ(form->LblNumAct(n - 1).BackColor(), form->BackColor());
    EXPECT_TRUE(writer.texts.empty());

    // A second failure keeps the caption; a reload shows it again.
    clickTest();
    form->ChargeExo();
    EXPECT_EQ(form->CmdTest->Caption(), u"Tester à nouveau le dessin"_qs);
    EXPECT_EQ(form->Figure(n).Tag, u"Tester à nouveau le dessin"_qs);
}

TEST_P(EachActivity, PassingCheckTurnsGreenCompletesTheFigureAndWritesTheProof) {
    const int n = GetParam();
    selectActivity(n);
    // Names missing from this table read as 0.0. tst1 must equal the default v of completionOf, or
    // the lines expected for activity 13 would differ from those sent.
    operations->values[u"tst1"_qs] = 1.0;
    operations->values[u"xd"_qs] = 3.45;
    operations->values[u"v1"_qs] = 45.0;
    clearRecords();
    clickTest();

    std::vector<FigureCall> attendu;
    for (const QString& s : statementsOf(record(n)))
        attendu.push_back({n, u"resultat_test"_qs, s});
    // Activity 13 reloads its text and reads tst1 after the statements and before any completion
    // line, because that value decides which line is sent.
    if (n == 13) {
        attendu.push_back({n, u"texte_actuel"_qs, {}});
        attendu.push_back({n, u"recharger_texte"_qs, u"texte 13"_qs});
        attendu.push_back({n, u"valeur_reelle"_qs, u"tst1"_qs});
    }
    for (const QString& line : completionOf(record(n)))
        attendu.push_back({n, u"ajouter_texte"_qs, line});
    attendu.push_back({n, u"ajouter_texte"_qs, options});
    attendu.push_back({n, u"texte_actuel"_qs, {}});
    attendu.push_back({n, u"recharger_texte"_qs, QStringLiteral("texte %1").arg(n)});
    const Activite& a = record(n);
    if (a.mesure) {
        // The first tick, called by the loading itself.
        attendu.push_back({n, u"texte_actuel"_qs, {}});
        attendu.push_back({n, u"recharger_texte"_qs, QStringLiteral("texte %1").arg(n)});
        attendu.push_back({n, u"valeur_reelle"_qs, QString::fromStdString(a.mesure->nom)});
    }
    EXPECT_EQ(operations->calls, attendu);

    EXPECT_EQ(form->LblNumAct(n - 1).BackColor(), 0x00C0FFC0u);
    EXPECT_TRUE(form->CmdTest->isHidden());
    EXPECT_FALSE(form->PictHypo->isHidden());
    EXPECT_FALSE(form->PictDonc->isHidden());
    EXPECT_EQ(form->Timer1->Interval(), a.mesure ? 400 : 0);
    const std::vector<Written> textes = writer.meaningful();
    // Must stop the test on another count, since the entries are indexed up to 3 below.
    ASSERT_EQ(textes.size(), 4u);
    if (!a.mesure) {
        // Without a measure the conclusion panel is written first, its opening text with reprise 0
        // and the next two with -1, and the hypothesis comes last. With a measure the hypothesis
        // comes first.
        const activities::TextesResolus t = activities::textesResolus(a);
        EXPECT_EQ(textes, (std::vector<Written>{{Written::Donc, t.si, 0},
                                                {Written::Donc, t.alors, -1},
                                                {Written::Donc, t.donc, -1},
                                                {Written::Hypo, t.hypothese, 0}}));
    } else {
        EXPECT_EQ(textes[0].panel, Written::Hypo);
        EXPECT_EQ(textes[1].reprise, 0);
        EXPECT_EQ(textes[2].reprise, -1);
        EXPECT_EQ(textes[3].reprise, -1);
        EXPECT_TRUE(textes[3].text.startsWith(u"Donc"_qs));
    }

    // Solved for good: a reload shows the proof again and no button, whatever the Tag says.
    clearRecords();
    form->ChargeExo();
    EXPECT_TRUE(form->CmdTest->isHidden());
    // The records were cleared just before the reload, so these four texts are its own.
    EXPECT_EQ(writer.meaningful().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(OneToFifteen, EachActivity, ::testing::Range(1, 16));
// 9 and 10 ask no statement, so a failing default result couldn't make their check fail.
INSTANTIATE_TEST_SUITE_P(AllButNineAndTen, CheckedActivity,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15));

// For tests that choose their activities themselves; the parameterised fixture above can't serve
// TEST_F.
class Check : public FormTest {
protected:
    const Activite& record(int n) { return form->flow().activite(n); }
};

// Every check is acknowledged around the figure, a second failed one as plainly as the first,
// and briefly: the rim lies outside the figure, writes no text and fades out by itself.
TEST_F(Check, EachCheckLightsTheRimAroundTheFigureAndChangesNoText) {
    activities::CheckAcknowledgement& accuse = *form->AccuseTest;
    EXPECT_FALSE(accuse.isVisible());
    const QRect figure = form->Figure(1).geometry();
    operations->defaultResult = 1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        clearRecords();
        clickTest();
        ASSERT_TRUE(accuse.isVisible()) << attempt;
        EXPECT_LT(accuse.colour().green(), accuse.colour().red()) << "orange while not right";
        EXPECT_TRUE(writer.texts.empty());
        EXPECT_EQ(form->CmdTest->Caption(), u"Tester à nouveau le dessin"_qs);
        EXPECT_TRUE(accuse.geometry().contains(figure));
        // The widget's rectangle covers the figure, so only its mask keeps it off. The mask is in
        // the widget's own coordinates and is moved by pos() to compare with the figure's.
        EXPECT_FALSE(accuse.mask().translated(accuse.pos()).intersects(figure));
        EXPECT_GT(accuse.colour().alphaF(), 0.9f);
        // Ends the fade now, so that the second attempt has to light the rim anew.
        accuse.finish();
        EXPECT_FALSE(accuse.isVisible());
    }
    operations->defaultResult = 0;
    clickTest();
    EXPECT_TRUE(accuse.isVisible());
    EXPECT_GT(accuse.colour().green(), accuse.colour().red()) << "green once right";
}

TEST_F(Check, ObservationActivitiesAskNothingAndSendOnlyTheOptionsAndTheReload) {
    for (const int n : {9, 10}) {
        selectActivity(n);
        // Would fail the check if even one statement were asked.
        operations->defaultResult = 1;
        clearRecords();
        clickTest();
        const std::vector<FigureCall> attendu = {
            {n, u"ajouter_texte"_qs, options},
            {n, u"texte_actuel"_qs, {}},
            {n, u"recharger_texte"_qs, QStringLiteral("texte %1").arg(n)},
            {n, u"texte_actuel"_qs, {}},
            {n, u"recharger_texte"_qs, QStringLiteral("texte %1").arg(n)},
            {n, u"valeur_reelle"_qs, u"v1"_qs}};
        EXPECT_EQ(operations->calls, attendu) << n;
        EXPECT_EQ(form->LblNumAct(n - 1).BackColor(), 0x00C0FFC0u);
    }
}

// Results that cancel out or wrap around 16 bits are still failures.
TEST_F(Check, FailingResultsNeverAddUpToAPass) {
    // One result for each statement, in order. 1 - 1 + 0 and 32767 + 1 - 32768 sum to 0, and
    // -32768 twice is -65536, which wraps to 0 in 16 bits. The later rows place a single failure
    // at either end.
    const struct {
        int activite;
        std::vector<std::int16_t> resultats;
    } rows[] = {
        {3, {1, -1, 0}},
        {4, {-32768, -32768, 0}},
        {7, {32767, 1, -32768}},
        {14, {-1, 1}},
        {14, {0, 1}},
        {14, {1, 0}},
        {3, {0, 0, 1}},
    };
    for (const auto& row : rows) {
        selectActivity(row.activite);
        const QStringList tests = statementsOf(record(row.activite));
        // Each row needs at least as many results as its activity has statements, since the index
        // isn't checked.
        for (int i = 0; i < tests.size(); ++i)
            operations->results[tests[i]] = row.resultats[static_cast<std::size_t>(i)];
        clickTest();
        EXPECT_NE(form->LblNumAct(row.activite - 1).BackColor(), 0x00C0FFC0u) << row.activite;
        EXPECT_EQ(form->CmdTest->Caption(), u"Tester à nouveau le dessin"_qs);
        // Keeps one row's answers from reaching the next. No row passes, so an activity can come
        // up again in the same window.
        operations->results.clear();
    }
}

TEST_F(Check, ActivityThirteenMovesMOntoTheContactPointItReads) {
    for (const double tst1 : {1.0, 0.0, 2.0}) {
        // A passed check hides the button for good, so each value needs a new window. The values
        // are set afterwards because SetUp also replaces the recorder.
        SetUp();
        selectActivity(13);
        operations->values[u"tst1"_qs] = tst1;
        clickTest();
        const auto lines = operations->callsOf(u"ajouter_texte"_qs);
        ASSERT_EQ(lines.size(), 5u);
        // Four completion sends and then the options make the five; the one at index 2 is compared
        // with what the record gives for this tst1.
        EXPECT_EQ(lines[2].argument, completionOf(record(13), tst1)[2]) << tst1;
    }
}

TEST_F(Check, CompletionStopsTheLiveStatementsFirst) {
    selectActivity(3);
    clickTest();
    // Unless the timer is running here, the 0 below would prove nothing.
    ASSERT_EQ(form->Timer1->Interval(), 400);
    // Called directly because a click on the button also reloads the activity, which sets the
    // timer going again.
    form->CompleteExo();
    EXPECT_EQ(form->Timer1->Interval(), 0);
}

} // namespace
} // namespace talvinor::testing
