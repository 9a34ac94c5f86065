// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/catalogue.h"

#include <QString>
#include <gtest/gtest.h>

namespace talvinor::activities {
namespace {

// Pins the wording and flags of the activity records that activite(n) returns, down to where
// carriage returns and no-break spaces stand. The tests share no state, and several of them loop
// from 1 to nombreActivites, holding each record to a rule with its exceptions listed by number,
// so an intended change of text may need the list changed too. mesureVivante splits the records:
// with it set the four proof texts are empty, without it they are filled, and two later loops skip
// the live records for that reason.
constexpr QChar cr = u'\r';
constexpr QChar nbsp = u'\u00A0';

TEST(Catalogue, EveryActivityKnowsItsNumberCaptionAndTitleWithABlankAtEachEnd) {
    for (std::int16_t n = 1; n <= nombreActivites; ++n) {
        const Activite& a = activite(n);
        SCOPED_TRACE(n);
        EXPECT_EQ(a.numero, n);
        EXPECT_EQ(a.legende, QString::number(n));
        // Three characters are the least that leave room for a blank, one letter and a blank. It
        // is an ASSERT because the index reads below need that length.
        ASSERT_GE(a.titre.size(), 3);
        EXPECT_EQ(a.titre.front(), u' ');
        EXPECT_EQ(a.titre.back(), u' ');
        EXPECT_NE(a.titre[1], u' ');
        EXPECT_NE(a.titre[a.titre.size() - 2], u' ');
        EXPECT_FALSE(a.consigne.isEmpty());
    }
}

TEST(Catalogue, NumbersOutsideOneToFifteenAreRefused) {
    for (const std::int16_t n : {std::int16_t{0}, std::int16_t{16}, std::int16_t{-1}})
        EXPECT_THROW(activite(n), std::out_of_range) << n;
}

TEST(Catalogue, InstructionOfThreeIsOneSentenceWithoutCrNorFullStop) {
    const QString& c = activite(3).consigne;
    EXPECT_EQ(c.count(cr), 0);
    EXPECT_EQ(c, u"Construis les symétriques A' et B' des points A et B par rapport à la "
                 u"droite (d) et trace le segment [A'B']"_qs);
}

TEST(Catalogue, InstructionOfSevenHasOneCrBeforeEtTraceAndAFullStop) {
    const QString& c = activite(7).consigne;
    EXPECT_EQ(c.count(cr), 1);
    // The break takes the place of the blank between the two words, so neither side of it keeps
    // one.
    EXPECT_TRUE(c.contains(u"point O\ret trace"_qs));
    EXPECT_TRUE(c.endsWith(u"[A'B']."_qs));
}

TEST(Catalogue, ObservationAndLiveFlags) {
    for (std::int16_t n = 1; n <= nombreActivites; ++n) {
        const Activite& a = activite(n);
        SCOPED_TRACE(n);
        EXPECT_EQ(a.observation, n == 9 || n == 10);
        // Activities 3 and 7 are live without being observations, so the two flags can't stand in
        // for each other.
        EXPECT_EQ(a.mesureVivante, n == 3 || n == 7 || n == 9 || n == 10);
        if (a.mesureVivante) {
            EXPECT_TRUE(a.hypothese.isEmpty() && a.si.isEmpty() && a.alors.isEmpty() &&
                        a.donc.isEmpty());
        } else {
            EXPECT_TRUE(a.hypothese.startsWith(u"On sait que"_qs));
            EXPECT_TRUE(a.donc.startsWith(u"Donc"_qs));
            EXPECT_FALSE(a.donc.contains(cr));
            EXPECT_TRUE(a.alors.endsWith(cr));
            // Together with the line above, this puts the only break at the very end.
            EXPECT_EQ(a.alors.count(cr), 1);
        }
    }
    EXPECT_EQ(activite(9).consigne, activite(10).consigne);
}

TEST(Catalogue, OnlyTwoAndFourteenSendTheirSiPartWithoutCr) {
    for (std::int16_t n = 1; n <= nombreActivites; ++n) {
        const Activite& a = activite(n);
        if (a.mesureVivante)
            continue;
        SCOPED_TRACE(n);
        // Read with the count below: 2 and 14 hold no break at all, the others exactly one, as
        // their last character.
        EXPECT_EQ(a.si.endsWith(cr), n != 2 && n != 14);
        EXPECT_EQ(a.si.count(cr), n != 2 && n != 14 ? 1 : 0);
    }
    EXPECT_TRUE(activite(2).si.endsWith(u", "_qs));
    EXPECT_TRUE(activite(14).si.endsWith(u" par "_qs));
    EXPECT_TRUE(activite(1).si.endsWith(u", \r"_qs));
}

TEST(Catalogue, HypothesesOfFourEightAndFourteenHaveTwoLines) {
    for (std::int16_t n = 1; n <= nombreActivites; ++n) {
        if (activite(n).mesureVivante)
            continue;
        const bool deuxLignes = n == 4 || n == 8 || n == 14;
        EXPECT_EQ(activite(n).hypothese.count(cr), deuxLignes ? 1 : 0) << n;
    }
    EXPECT_EQ(activite(4).si, activite(8).si);
    EXPECT_EQ(activite(4).donc, activite(8).donc);
    // section(cr, 0, 0) is the text before the first break, so only the first lines must agree.
    EXPECT_EQ(activite(4).hypothese.section(cr, 0, 0), activite(8).hypothese.section(cr, 0, 0));
}

// Each row: the activity, the field and the words that must be joined by no-break spaces. No
// other no-break space may appear anywhere in the catalogue.
struct NoBreakRow {
    std::int16_t numero;
    QString Activite::*champ;
    QString mots;
};

TEST(Catalogue, NoBreakSpacesJoinExactlyTheNamedWords) {
    const NoBreakRow rows[] = {
        {1, &Activite::alors, u"alors\u00A0cette\u00A0droite\u00A0est\u00A0la\u00A0médiatrice "_qs},
        {1, &Activite::alors, u" points\u00A0pour\u00A0extrémités."_qs},
        {2, &Activite::alors, u"alors\u00A0les\u00A0extrémités "_qs},
        {2, &Activite::alors, u" rapport\u00A0à\u00A0cette\u00A0droite."_qs},
        {5, &Activite::alors, u" points pour\u00A0extrémités."_qs},
        {6, &Activite::alors, u" rapport à\u00A0ce\u00A0point."_qs},
        {14, &Activite::alors, u"ce\u00A0point, "_qs},
        {14, &Activite::alors, u" alors\u00A0cette\u00A0droite\u00A0est\u00A0la\u00A0tangente "_qs},
    };
    // Indexed by activity number, slot 0 staying unused. Zero is the right expectation for an
    // activity without a row.
    qsizetype attendu[nombreActivites + 1] = {};
    for (const NoBreakRow& row : rows) {
        const QString& texte = activite(row.numero).*row.champ;
        EXPECT_TRUE(texte.contains(row.mots)) << row.numero << " " << row.mots.toStdString();
        // Rows of one activity add up: the two for activity 1 hold 5 and 2 no-break spaces, so 7
        // are expected there.
        attendu[row.numero] += row.mots.count(nbsp);
    }
    for (std::int16_t n = 1; n <= nombreActivites; ++n) {
        const Activite& a = activite(n);
        // contains() above proves that the named words are joined; this total over six texts shows
        // up any extra no-break space, even in a field no row names.
        const qsizetype trouve = a.titre.count(nbsp) + a.consigne.count(nbsp) +
                                 a.hypothese.count(nbsp) + a.si.count(nbsp) + a.alors.count(nbsp) +
                                 a.donc.count(nbsp);
        EXPECT_EQ(trouve, attendu[n]) << n;
    }
}

TEST(Catalogue, TextsWithoutFinalFullStopKeepThatForm) {
    EXPECT_TRUE(activite(4).consigne.endsWith(u"(d)"_qs));
    EXPECT_TRUE(activite(5).consigne.endsWith(u"[AB]"_qs));
    EXPECT_TRUE(activite(5).hypothese.endsWith(u"point O"_qs));
    EXPECT_EQ(activite(12).donc, u"Donc (d')//(d)"_qs);
    EXPECT_TRUE(activite(15).donc.endsWith(u"(Oy)"_qs));
    EXPECT_TRUE(activite(15).hypothese.contains(u"x^Oy."_qs));
}

} // namespace
} // namespace talvinor::activities
