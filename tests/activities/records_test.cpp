// SPDX-License-Identifier: GPL-3.0-or-later
// What the built-in records must hold: every text as the panels receive it, every statement the
// check asks and every line the completion sends, activity by activity.
#include "activities/notebook/builtin_notebook.h"
#include "activities/solved_texts.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvinor::activities {
namespace {

// Pins the built-in activities by comparing them with a table that writes their expected content
// out in full. A row stands for the activity at the same position, counted from 1, so the activity
// numbers in the tests are positions in both lists. One walk over the table compares titles,
// instructions, proof texts, statements and completion lines. Four activities quote a measure and
// one has a completion that depends on a variable, so separate tests cover what the walk passes
// over for them. The tests share only constant data and need no order among themselves.
constexpr char16_t nbsp = u'\u00A0';

// One row of the table. The text pointers refer to string literals, which live as long as the
// program, so a row owns only its two vectors.
struct Attendu {
    const char16_t* titre;
    const char16_t* consigne;
    // Empty for the live activities, whose texts quote the measure (checked below).
    const char16_t* hypothese;
    const char16_t* si; // as handed to the proof panel, its CR included or not
    // The cut between this text and the one before need not fall at "alors": row 14 ends the first
    // part at "qui passe par " and starts this one with "ce point, alors". Moving words across the
    // cut fails the comparison even though the whole sentence reads the same.
    const char16_t* alors;
    const char16_t* donc;
    // Compared as whole vectors, so the order and the number of statements count as well as their
    // wording. Rows 9 and 10 expect none.
    std::vector<std::string> tests;
    // One string a call; a completion that depends on tst1 is checked apart.
    std::vector<std::string> completion;
};

// Shared by the rows whose activity is checked through the variable tst: 1, 2, 5, 6, 11, 13 and
// 15.
const std::string tst = "Teste égalité des valeurs de tst et 1";
// Expected of activities 3 and 7, which ask for the images of A and B and for the segment between
// them.
const std::vector<std::string> lesImages = {"Teste égalité de a'0 et A'",
                                            "Teste égalité de b'0 et B'",
                                            "Teste existence d'un objet [A'B']"};
// Expected of activities 4 and 8, which ask for three image points and no segment.
const std::vector<std::string> lesTroisImages = {
    "Teste égalité de a'0 et A'", "Teste égalité de b'0 et B'", "Teste égalité de c'0 et C'"};

// Gives the seven completion calls shared by activities 1, 2, 5 and 6; only the label shown in
// place of h00 differs, and it goes into the sixth. The first string holds two lines joined by a
// CR, because they go out in a single call. Splitting it would give eight strings and fail all
// four rows.
std::vector<std::string> miroir(const std::string& etiquette) {
    return {"segment [AB]\r   Objet dessinable [AB], particularités: bleu",
            "Le point B doit coller au point A'",
            "   Objet dessinable A', particularités: non dessiné",
            "   Objet dessinable A'1, particularités: non dessiné",
            "   Objet dessinable B, particularités: marque épaisse",
            "A la place de h00, afficher: " + etiquette,
            "Objets libres bloqués: B"};
}

const std::vector<Attendu>& attendus() {
    // Built once, on the first call, which comes from a test body and so after the shared
    // statement constants above have been initialised. Rows 3, 7, 9 and 10 leave their proof texts
    // empty and row 13 its completion; the walk skips these gaps and does not compare them. An
    // empty completion in rows 4 and 8 is a real expectation: nothing may be sent.
    static const std::vector<Attendu> a = {
        {u"Points symétriques par rapport à une droite",
         u"Déplace le point B pour que la droite (d) soit la médiatrice du segment [AB].",
         u"On sait que B est le symétrique du point A par rapport à la droite (d).",
         u"Si deux points sont symétriques par rapport à une droite, \r",
         u"alors\u00A0cette\u00A0droite\u00A0est\u00A0la\u00A0médiatrice du segment qui a ces "
         u"points\u00A0pour\u00A0extrémités.\r",
         u"Donc (d) est la médiatrice du segment [AB].",
         {tst},
         miroir("A et B sont symétriques par rapport à (d)")},
        {u"Extrémités d'un segment et symétrie axiale",
         u"Déplace le point B pour qu'il soit le symétrique du point A par rapport à la droite "
         u"(d).",
         u"On sait que (d) est la médiatrice du segment [AB].",
         u"Si une droite est la médiatrice d'un segment, ",
         u"alors\u00A0les\u00A0extrémités de ce segment sont symétriques par "
         u"rapport\u00A0à\u00A0cette\u00A0droite.\r",
         u"Donc le point B est le symétrique de A par rapport à la droite (d).",
         {tst},
         miroir("d est la médiatrice du segment [AB]")},
        {u"Symétrie axiale et conservation des longueurs",
         u"Construis les symétriques A' et B' des points A et B par rapport à la droite (d) et "
         u"trace le segment [A'B']",
         u"",
         u"",
         u"",
         u"",
         lesImages,
         {}},
        {u"Symétrie axiale et conservation de l'alignement",
         u"Construis les symétriques A', B' et C' des points A, B et C par rapport à la droite (d)",
         u"On sait que C est un point de la droite (AB)\ret que A', B' et C' sont les symétriques "
         u"de A, B et C par rapport à (d).",
         u"Si trois points sont alignés,\r",
         u"alors leurs symétriques par rapport à une droite sont alignés.\r",
         u"Donc C' est un point de la droite (A'B').",
         lesTroisImages,
         {}},
        {u"Points symétriques par rapport à un point",
         u"Déplace le point B pour que O soit le milieu du segment [AB]",
         u"On sait que B est le symétrique de A par rapport au point O",
         u"Si deux points sont symétriques par rapport à un centre,\r",
         u"alors ce centre est le milieu du segment qui a ces deux points "
         u"pour\u00A0extrémités.\r",
         u"Donc O est le milieu du segment [AB].",
         {tst},
         miroir("B est le symétrique de A par rapport au point O")},
        {u"Extrémités d'un segment et symétrie centrale",
         u"Déplace le point B pour qu'il soit le symétrique de A par rapport au point O.",
         u"On sait que le point O est le milieu du segment [AB].",
         u"Si un point est le milieu d'un segment,\r",
         u"alors les extrémités de ce segment sont symétriques par rapport "
         u"à\u00A0ce\u00A0point.\r",
         u"Donc A et B sont symétriques par rapport à O.",
         {tst},
         miroir("O est le milieu du segment [AB]")},
        {u"Symétrie centrale : conservation des longueurs",
         u"Construis les symétriques A' et B' des points A et B par rapport au point O\ret trace "
         u"le segment [A'B'].",
         u"",
         u"",
         u"",
         u"",
         lesImages,
         {}},
        {u"Symétrie centrale : conservation de l'alignement",
         u"Construis les symétriques A', B' et C' des points A, B et C par rapport au point O.",
         u"On sait que C est un point de la droite (AB)\ret que A', B' et C' sont les symétriques "
         u"de A, B et C par rapport à O.",
         u"Si trois points sont alignés,\r",
         u"alors leurs symétriques par rapport à un centre sont alignés.\r",
         u"Donc C' est un point de la droite (A'B').",
         lesTroisImages,
         {}},
        {u"Symétrie axiale : conservation des angles",
         u"Déplace les points A, B ou C pour faire tes observations.",
         u"",
         u"",
         u"",
         u"",
         {},
         {}},
        {u"Symétrie centrale : conservation des angles",
         u"Déplace les points A, B ou C pour faire tes observations.",
         u"",
         u"",
         u"",
         u"",
         {},
         {}},
        {u"Points invariants par une symétrie axiale",
         u"Déplace le point A pour qu'il soit son propre symétrique par rapport à la droite (d).",
         u"On sait que A est son propre symétrique par rapport à (d).",
         u"Si un point est son propre symétrique par rapport à une droite,\r",
         u"alors ce point appartient à cette droite.\r",
         u"Donc A est un point de la droite (d).",
         {tst},
         {"v1 = 1", "tst = 1",
          "   Objet dessinable A1, particularités: rouge, marque épaisse, nom au-dessus, nom à "
          "gauche"}},
        {u"Droites symétriques par rapport à un point",
         u"Construis l'image (d') de (d) par la symétrie de centre O.",
         u"On sait que (d) et (d') sont symétriques par rapport à O.",
         u"Si deux droites sont symétriques par rapport à un centre,\r",
         u"alors elles sont parallèles.\r",
         u"Donc (d')//(d)",
         {"Teste égalité de d' et a17"},
         {"Dessins limités au cadre a03: d, d'",
          "   Objet dessinable a18, particularités: nom au-dessous, marque non dessinée"}},
        {u"Tangente à un cercle en l'un de ses points",
         u"Déplace le point M pour que la droite (AM) soit tangente au cercle.",
         u"On sait que la droite (AM) est tangente en M au cercle de centre O.",
         u"Si une droite est tangente à un cercle en un point,\r",
         u"alors elle est perpendiculaire au rayon qui a ce point pour extrémité.\r",
         u"Donc le triangle AMO est rectangle en M.",
         {tst},
         {}},
        {u"Construction de la tangente à un cercle en l'un de ses points",
         u"Construis la tangente (d) en M au cercle (c).",
         u"On sait que M est un point du cercle (c) de centre O\ret que la droite (d) est la "
         u"perpendiculaire en M à la droite (OM).",
         u"Si une droite est perpendiculaire en un point d'un cercle au rayon qui passe par ",
         u"ce\u00A0point, alors\u00A0cette\u00A0droite\u00A0est\u00A0la\u00A0tangente au cercle "
         u"en ce point.\r",
         u"Donc (d) est la tangente en M au cercle (c).",
         {"Teste point M sur d", "Teste orthogonalité des droites (OM) et d"},
         {"   Objet dessinable t, particularités: gris foncé",
          "   Objet dessinable a20, particularités: nom à droite, marque non dessinée",
          "A la place de a20, afficher: (d)"}},
        {u"Points de la bissectrice d'un angle",
         u"Déplace le point P pour qu'il soit sur la bissectrice de l'angle.",
         u"On sait que P est un point de la bissectrice de l'angle x^Oy.",
         u"Si un point appartient à la bissectrice d'un angle,\r",
         u"alors il est à égale distance des côtés de cet angle.\r",
         u"Donc PH=PK et le cercle de centre P qui est tangent à (Ox) est tangent à (Oy)",
         {tst},
         {"tst = 1", "P image de P0 par la translation de vecteur vec(P0,P1)",
          "   Objet dessinable P0, particularités: non dessiné",
          "   Objet dessinable P, particularités: marque épaisse"}},
    };
    // The reference stays valid until the program ends, so tests can keep references to rows.
    return a;
}

// Takes the activity number as the pupil counts it, from 1: builtin(13) reads index 12. A number
// outside the list makes at() throw, and 0 does too, since 0 - 1 becomes a huge index once cast to
// size_t.
const Activite& builtin(int n) {
    return cahierIntegre().activites.at(static_cast<std::size_t>(n - 1));
}

// Reads up to the terminating zero, so it suits the null-terminated literals of the tables.
QString q(const char16_t* text) {
    return QString::fromUtf16(text);
}

TEST(BuiltinRecords, FifteenActivitiesUnderTheProgramsName) {
    EXPECT_EQ(cahierIntegre().titre, u"Talvinor");
    // Comparing with the table's size means that an activity added to the records needs a row here
    // as well.
    ASSERT_EQ(cahierIntegre().activites.size(), attendus().size());
}

TEST(BuiltinRecords, EachHoldsItsTextsStatementsAndLines) {
    for (int n = 1; n <= static_cast<int>(attendus().size()); ++n) {
        // Adds the activity number to each failure reported inside the loop; the comparisons alone
        // would not tell which row failed.
        SCOPED_TRACE(n);
        const Attendu& e = attendus()[static_cast<std::size_t>(n - 1)];
        const Activite& a = builtin(n);
        EXPECT_EQ(a.titre, e.titre);
        EXPECT_EQ(a.consigne, e.consigne);
        // Activities 9 and 10 are the only observations. Their rows also expect no statement, so
        // there is nothing to ask of the drawing.
        EXPECT_EQ(a.observation, n == 9 || n == 10);
        // The observations also quote a measure, but 3 and 7 quote one while still having
        // statements to check, so the two properties are tested separately.
        EXPECT_EQ(a.mesure.has_value(), n == 3 || n == 7 || n == 9 || n == 10);
        std::vector<std::string> tests;
        for (const TestDuDessin& t : a.tests) {
            tests.push_back(t.enonce);
            // No built-in statement carries a hint, and below, none of the activities carries a
            // solution, while each must have a figure.
            EXPECT_TRUE(t.indice.empty());
        }
        EXPECT_EQ(tests, e.tests);
        EXPECT_TRUE(a.solution.empty());
        EXPECT_FALSE(a.figure.empty());
        // The texts of these four depend on a value, so the row has none to compare. Leaving here
        // also skips the completion, which the live test expects to be empty.
        if (a.mesure)
            continue;
        // Without a measure the texts resolve from the record alone, which is why one argument is
        // enough here.
        const TextesResolus t = textesResolus(a);
        EXPECT_EQ(t.hypothese, q(e.hypothese));
        EXPECT_EQ(t.si, q(e.si));
        EXPECT_EQ(t.alors, q(e.alors));
        EXPECT_EQ(t.donc, q(e.donc));
        // Holds for each activity that reaches this point; the live test expects the flag to be
        // true for the two angle activities only.
        EXPECT_FALSE(t.airAvantDonc);
        // Its row holds an empty completion only as a filler. Without this exit the comparison
        // below would fail against the five calls that activity 13 makes.
        if (n == 13)
            continue;
        std::vector<std::string> lignes;
        for (const EnvoiDeCompletion& envoi : a.completion) {
            // Outside activity 13 each call is unconditional, so comparing the lines alone loses
            // nothing.
            EXPECT_FALSE(envoi.condition);
            lignes.push_back(envoi.lignes);
        }
        // One string per call, in sending order: the same lines grouped differently into calls
        // would not match.
        EXPECT_EQ(lignes, e.completion);
    }
}

// The live activities quote the length AB (xd) or the angle BAC (v1).
TEST(BuiltinRecords, LiveTextsQuoteTheMeasureWhereTheyShowIt) {
    // The measure is given as text already formatted, so these rows test where it is inserted and
    // not how a number is shortened.
    struct Vivante {
        int n;
        const char* nom;
        GenreDeMesure genre;
        const char16_t* m;
        const char16_t *hypothese, *si, *alors, *donc;
    };
    // In row 3 the text 3.45 must turn up twice, as "AB=3.45 cm" in the hypothesis and "A'B'=3.45
    // cm" in the conclusion. The double spaces in "que  AB" and "Donc  E^DF" are part of the
    // expected text; tidying them breaks the comparison.
    const Vivante rows[] = {
        {3, "xd", GenreDeMesure::Longueur, u"3.45",
         u"On sait que [A'B'] est le symétrique de [AB] par rapport à (d)\ret que  AB=3.45 cm",
         u"Si deux segments sont symétriques par rapport à une droite,\r",
         u"alors ils ont la même longueur.\r", u"Donc A'B'=3.45 cm"},
        {7, "xd", GenreDeMesure::Longueur, u"7",
         u"On sait que [A'B'] est le symétrique de [AB] par rapport à O\ret que  AB=7 cm",
         u"Si deux segments sont symétriques par rapport à un centre,\r",
         u"alors ils ont la même longueur.\r", u"Donc A'B'=7 cm"},
        {9, "v1", GenreDeMesure::Angle, u"99.5",
         u"On sait que B^AC et E^DF sont symétriques par rapport à (d) et que B^AC=99.5°",
         u"Si deux angles sont symétriques par rapport à une droite,\r",
         u"alors ils ont la même mesure.\r", u"Donc  E^DF=99.5°"},
        {10, "v1", GenreDeMesure::Angle, u"123.5",
         u"On sait que B^AC et E^DF sont symétriques par rapport à O et que B^AC=123.5°",
         u"Si deux angles sont symétriques par rapport à un centre,\r",
         u"alors ils ont la même mesure.\r", u"Donc  E^DF=123.5°"},
    };
    for (const Vivante& row : rows) {
        SCOPED_TRACE(row.n);
        const Activite& a = builtin(row.n);
        // Must stop the test on failure, since the next lines dereference the optional.
        ASSERT_TRUE(a.mesure);
        EXPECT_EQ(a.mesure->nom, row.nom);
        EXPECT_EQ(a.mesure->genre, row.genre);
        EXPECT_TRUE(a.completion.empty());
        const TextesResolus t = textesResolus(a, q(row.m));
        EXPECT_EQ(t.hypothese, q(row.hypothese));
        EXPECT_EQ(t.si, q(row.si));
        EXPECT_EQ(t.alors, q(row.alors));
        EXPECT_EQ(t.donc, q(row.donc));
        // Only the angle activities, 9 and 10, set this flag; the length ones quote a measure
        // without it.
        EXPECT_EQ(t.airAvantDonc, row.genre == GenreDeMesure::Angle);
    }
}

// Lengths keep four characters, angles five from 100° up; digits beyond are dropped.
TEST(BuiltinRecords, TheMeasureIsQuotedByItsKind) {
    // The value 12.35 loses its last digit and becomes 12.3, while 123.5 stays whole only because
    // angles from 100 up may take five characters. The other rows fix the plain forms: 0.75 has no
    // leading zero and 100.0 no decimal part. Each row must name activity 3, 7, 9 or 10, because
    // the measure is dereferenced directly.
    const struct {
        int n;
        double v;
        const char16_t* m;
    } rows[] = {{3, 12.35, u"12.3"}, {7, 0.75, u".75"},     {9, 99.5, u"99.5"},
                {10, 100.0, u"100"}, {10, 123.5, u"123.5"}, {9, 7.5, u"7.5"}};
    for (const auto& row : rows)
        EXPECT_EQ(texteDeLaMesure(*builtin(row.n).mesure, row.v), q(row.m)) << row.n;
}

// tst1 tells which contact point the pupil reached: M becomes M1 when it is 1, M2 otherwise.
TEST(BuiltinRecords, ThirteenCompletesOntoTheContactPointItReads) {
    const Activite& a = builtin(13);
    // An empty second member means the call is unconditional. The two translations carry the same
    // variable and value and differ in the last field, which makes them the two opposite cases of
    // one condition. The order is also checked: M0 is hidden before the translations, and the mark
    // of M is set after them.
    const std::vector<std::pair<std::string, std::optional<ConditionDEnvoi>>> attendu = {
        {"tst = 1", {}},
        {"   Objet dessinable M0, particularités: non dessiné", {}},
        {"M image de M0 par la translation de vecteur vec(M0,M1)", {{"tst1", 1.0, true}}},
        {"M image de M0 par la translation de vecteur vec(M0,M2)", {{"tst1", 1.0, false}}},
        {"   Objet dessinable M, particularités: marque épaisse", {}}};
    // Stops on a size mismatch, because the loop indexes both lists with the same counter.
    ASSERT_EQ(a.completion.size(), attendu.size());
    for (std::size_t i = 0; i < attendu.size(); ++i) {
        EXPECT_EQ(a.completion[i].lignes, attendu[i].first) << i;
        // Compares the optionals themselves, so a condition that is missing, or present where none
        // is expected, fails as well as a wrong one.
        EXPECT_EQ(a.completion[i].condition, attendu[i].second) << i;
    }
}

// No-break spaces stand only where the records above hold them: none in titles, instructions or
// hypotheses, none in figure language.
TEST(BuiltinRecords, NoBreakSpacesOnlyInTheProofs) {
    for (const Activite& a : cahierIntegre().activites) {
        // Reads the records as stored, so the four live activities are covered before any measure
        // is put into their texts. The "alors" part is left out because several records do hold
        // no-break spaces there, as in row 1.
        for (const std::u16string* texte : {&a.titre, &a.consigne, &a.hypothese, &a.donc})
            EXPECT_EQ(texte->find(nbsp), std::u16string::npos);
        // These strings are narrow, and in UTF-8 this character takes two bytes, so the search
        // uses a string and not the char16_t constant.
        for (const TestDuDessin& t : a.tests)
            EXPECT_EQ(t.enonce.find("\u00A0"), std::string::npos);
        for (const EnvoiDeCompletion& e : a.completion)
            EXPECT_EQ(e.lignes.find("\u00A0"), std::string::npos);
    }
}

} // namespace
} // namespace talvinor::activities
