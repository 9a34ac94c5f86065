// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/catalogue.h"
#include "activities/check_acknowledgement.h"
#include "form_fixture.h"

#include <QStringList>

namespace talvinor::testing {
namespace {

using activities::activite;

// The statements each activity asks, in order.
QStringList statementsOf(int n) {
    switch (n) {
    case 3:
    case 7:
        return {u"Teste égalité de a'0 et A'"_qs, u"Teste égalité de b'0 et B'"_qs,
                u"Teste existence d'un objet [A'B']"_qs};
    case 4:
    case 8:
        return {u"Teste égalité de a'0 et A'"_qs, u"Teste égalité de b'0 et B'"_qs,
                u"Teste égalité de c'0 et C'"_qs};
    case 9:
    case 10:
        return {};
    case 12:
        return {u"Teste égalité de d' et a17"_qs};
    case 14:
        return {u"Teste point M sur d"_qs, u"Teste orthogonalité des droites (OM) et d"_qs};
    default:
        return {u"Teste égalité des valeurs de tst et 1"_qs};
    }
}

const QString options = u"Options interdites: 2,3,4,5,6"_qs;

// The activity's own completion lines, one string a call.
QStringList completionOf(int n, double tst1 = 1.0) {
    const QStringList commun = {u"segment [AB]\r   Objet dessinable [AB], particularités: bleu"_qs,
                                u"Le point B doit coller au point A'"_qs,
                                u"   Objet dessinable A', particularités: non dessiné"_qs,
                                u"   Objet dessinable A'1, particularités: non dessiné"_qs,
                                u"   Objet dessinable B, particularités: marque épaisse"_qs};
    const QString bloque = u"Objets libres bloqués: B"_qs;
    switch (n) {
    case 1:
        return commun +
               QStringList{
                   u"A la place de h00, afficher: A et B sont symétriques par rapport à (d)"_qs,
                   bloque};
    case 2:
        return commun +
               QStringList{u"A la place de h00, afficher: d est la médiatrice du segment [AB]"_qs,
                           bloque};
    case 5:
        return commun +
               QStringList{
                   u"A la place de h00, afficher: B est le symétrique de A par rapport au point O"_qs,
                   bloque};
    case 6:
        return commun +
               QStringList{u"A la place de h00, afficher: O est le milieu du segment [AB]"_qs,
                           bloque};
    case 11:
        return {
            u"v1 = 1"_qs, u"tst = 1"_qs,
            u"   Objet dessinable A1, particularités: rouge, marque épaisse, nom au-dessus, nom "
            u"à gauche"_qs};
    case 12:
        return {u"Dessins limités au cadre a03: d, d'"_qs,
                u"   Objet dessinable a18, particularités: nom au-dessous, marque non dessinée"_qs};
    case 13:
        return {u"tst = 1"_qs, u"   Objet dessinable M0, particularités: non dessiné"_qs,
                tst1 == 1.0 ? u"M image de M0 par la translation de vecteur vec(M0,M1)"_qs
                            : u"M image de M0 par la translation de vecteur vec(M0,M2)"_qs,
                u"   Objet dessinable M, particularités: marque épaisse"_qs};
    case 14:
        return {u"   Objet dessinable t, particularités: gris foncé"_qs,
                u"   Objet dessinable a20, particularités: nom à droite, marque non dessinée"_qs,
                u"A la place de a20, afficher: (d)"_qs};
    case 15:
        return {u"tst = 1"_qs, u"P image de P0 par la translation de vecteur vec(P0,P1)"_qs,
                u"   Objet dessinable P0, particularités: non dessiné"_qs,
                u"   Objet dessinable P, particularités: marque épaisse"_qs};
    default:
        return {};
    }
}

class EachActivity : public FormTest, public ::testing::WithParamInterface<int> {};

TEST_P(EachActivity, StartsWithItsInstructionAndTheButtonCaptionItsFigureRemembers) {
    const int n = GetParam();
    selectActivity(n);
    const bool observation = n == 9 || n == 10;
    const QString caption = observation ? u"Avoir le résumé"_qs : u"Tester le dessin"_qs;
    // Start-up may load twice: once on its width change, once more when the window is shown.
    const std::vector<Written> ecrits = n == 1 ? startup : writer.meaningful();
    ASSERT_FALSE(ecrits.empty());
    for (const Written& w : ecrits)
        EXPECT_EQ(w, (Written{Written::Hypo, activite(static_cast<std::int16_t>(n)).consigne, 0}));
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
    operations->defaultResult = 1;
    clearRecords();
    clickTest();

    std::vector<FigureCall> attendu;
    for (const QString& s : statementsOf(n))
        attendu.push_back({n, u"resultat_test"_qs, s});
    EXPECT_EQ(operations->calls, attendu);
    EXPECT_EQ(form->CmdTest->Caption(), u"Tester à nouveau le dessin"_qs);
    EXPECT_EQ(form->Figure(n).Tag, u"Tester à nouveau le dessin"_qs);
    EXPECT_FALSE(form->CmdTest->isHidden());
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
    operations->values[u"tst1"_qs] = 1.0;
    operations->values[u"xd"_qs] = 3.45;
    operations->values[u"v1"_qs] = 45.0;
    clearRecords();
    clickTest();

    std::vector<FigureCall> attendu;
    for (const QString& s : statementsOf(n))
        attendu.push_back({n, u"resultat_test"_qs, s});
    if (n == 13) {
        attendu.push_back({n, u"texte_actuel"_qs, {}});
        attendu.push_back({n, u"recharger_texte"_qs, u"texte 13"_qs});
        attendu.push_back({n, u"valeur_reelle"_qs, u"tst1"_qs});
    }
    for (const QString& line : completionOf(n))
        attendu.push_back({n, u"ajouter_texte"_qs, line});
    attendu.push_back({n, u"ajouter_texte"_qs, options});
    attendu.push_back({n, u"texte_actuel"_qs, {}});
    attendu.push_back({n, u"recharger_texte"_qs, QStringLiteral("texte %1").arg(n)});
    const auto& a = activite(static_cast<std::int16_t>(n));
    if (a.mesureVivante) {
        // The first tick, called by the loading itself.
        attendu.push_back({n, u"texte_actuel"_qs, {}});
        attendu.push_back({n, u"recharger_texte"_qs, QStringLiteral("texte %1").arg(n)});
        attendu.push_back({n, u"valeur_reelle"_qs, n <= 7 ? u"xd"_qs : u"v1"_qs});
    }
    EXPECT_EQ(operations->calls, attendu);

    EXPECT_EQ(form->LblNumAct(n - 1).BackColor(), 0x00C0FFC0u);
    EXPECT_TRUE(form->CmdTest->isHidden());
    EXPECT_FALSE(form->PictHypo->isHidden());
    EXPECT_FALSE(form->PictDonc->isHidden());
    EXPECT_EQ(form->Timer1->Interval(), a.mesureVivante ? 400 : 0);
    const std::vector<Written> textes = writer.meaningful();
    ASSERT_EQ(textes.size(), 4u);
    if (!a.mesureVivante) {
        EXPECT_EQ(textes, (std::vector<Written>{{Written::Donc, a.si, 0},
                                                {Written::Donc, a.alors, -1},
                                                {Written::Donc, a.donc, -1},
                                                {Written::Hypo, a.hypothese, 0}}));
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
    EXPECT_EQ(writer.meaningful().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(OneToFifteen, EachActivity, ::testing::Range(1, 16));
INSTANTIATE_TEST_SUITE_P(AllButNineAndTen, CheckedActivity,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15));

class Check : public FormTest {};

// Every check is acknowledged around the figure, a second failed one as plainly as the first,
// and briefly: the rim lies outside the figure, writes no text and fades out by itself.
TEST_F(Check, EachCheckLightsTheRimAroundTheFigureAndChangesNoText) {
    activities::CheckAcknowledgement& accuse = *form->AccuseTest;
    EXPECT_FALSE(accuse.lit());
    const QRect figure = form->Figure(1).geometry();
    operations->defaultResult = 1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        clearRecords();
        clickTest();
        ASSERT_TRUE(accuse.lit()) << attempt;
        EXPECT_FALSE(accuse.passed());
        EXPECT_TRUE(writer.texts.empty());
        EXPECT_EQ(form->CmdTest->Caption(), u"Tester à nouveau le dessin"_qs);
        EXPECT_TRUE(accuse.geometry().contains(figure));
        EXPECT_FALSE(accuse.mask().translated(accuse.pos()).intersects(figure));
        EXPECT_GT(accuse.colour().alphaF(), 0.9f);
        accuse.finish();
        EXPECT_FALSE(accuse.lit());
    }
    operations->defaultResult = 0;
    clickTest();
    EXPECT_TRUE(accuse.lit());
    EXPECT_TRUE(accuse.passed());
    EXPECT_NE(accuse.colour().rgb(), QColor(255, 130, 0).rgb());
}

TEST_F(Check, ObservationActivitiesAskNothingAndSendOnlyTheOptionsAndTheReload) {
    for (const int n : {9, 10}) {
        selectActivity(n);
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
        const QStringList tests = statementsOf(row.activite);
        for (int i = 0; i < tests.size(); ++i)
            operations->results[tests[i]] = row.resultats[static_cast<std::size_t>(i)];
        clickTest();
        EXPECT_NE(form->LblNumAct(row.activite - 1).BackColor(), 0x00C0FFC0u) << row.activite;
        EXPECT_EQ(form->CmdTest->Caption(), u"Tester à nouveau le dessin"_qs);
        operations->results.clear();
    }
}

TEST_F(Check, ActivityThirteenMovesMOntoTheContactPointItReads) {
    for (const double tst1 : {1.0, 0.0, 2.0}) {
        SetUp();
        selectActivity(13);
        operations->values[u"tst1"_qs] = tst1;
        clickTest();
        const auto lines = operations->callsOf(u"ajouter_texte"_qs);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[2].argument, completionOf(13, tst1)[2]) << tst1;
    }
}

TEST_F(Check, CompletionStopsTheLiveStatementsFirst) {
    selectActivity(3);
    clickTest();
    ASSERT_EQ(form->Timer1->Interval(), 400);
    form->CompleteExo();
    EXPECT_EQ(form->Timer1->Interval(), 0);
}

} // namespace
} // namespace talvinor::testing
