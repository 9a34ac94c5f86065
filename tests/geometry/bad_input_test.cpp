// SPDX-License-Identifier: GPL-3.0-or-later
// Bad input: each case gives a diagnostic where it enters and leaves the figure unchanged.
#include "figure_text.h"

#include <algorithm>
#include <cmath>

namespace talvinor::geometry {
namespace {

using testing::joinLines;
using testing::loadClean;

// Base figure shared by the bad-input tests, which lean on its names: A is fixed, B free, n a
// number, d a line built on A and B, F a frame and Cm0 a position listing B. The expected messages
// depend on this. "A image de B par la symétrie d'axe d" is circular because d already passes
// through A. Z, zz and x must stay undefined here, or the cases that use them would get other
// answers.
const std::string kBase = joinLines({
    "A point de coordonnées (0,0) dans le repère Roxy",
    "B point libre",
    "   Objet libre B, paramètres: 1, 0",
    "n = 2",
    "d droite (AB)",
    "F cadre de diagonale [AB]",
    "Dessins limités au cadre F: d",
    "Cm0 (touche R) position mémorisée de Roxy, B",
});

// The line is a std::string because one case holds a NUL byte, which a plain C string would be cut
// at.
struct BadCase {
    std::string line;
    std::string inMessage; // a piece of the expected message
};

std::vector<BadCase> badCases() {
    // 4 + 1000 + 1 + 1000 = 2005 characters, accepted as a length but refused for its depth. The
    // ten times deeper text below has 20005 characters and must be refused for length instead, so
    // the size check has to come before any descent into the parentheses.
    std::string nested = "x = " + std::string(1000, '(') + "1" + std::string(1000, ')');
    std::string deeper = "x = " + std::string(10000, '(') + "1" + std::string(10000, ')');
    // A valid statement followed by 1,048,576 blanks: the length alone must refuse it, even though
    // the blanks carry nothing.
    std::string longLine = "x = 1" + std::string(1 << 20, ' ');
    // Repeated unary signs have to count as nesting just as parentheses do; this text has no
    // parenthesis at all.
    std::string minus = "x = " + std::string(2000, '-') + "1";
    // A flat sum of 1001 terms in 2005 characters. It nests nothing and is no longer than the
    // parenthesis case, so it needs a limit of its own on the size of an expression.
    std::string chain = "x = 1";
    for (int i = 0; i < 1000; ++i)
        chain += "+1";
    // Order is free, since each case gets a fresh figure. The NUL case gives its length, 6,
    // because without it the string would end after "x = 1" and be a valid line. The Cm0 cases
    // with 4 and 6 values rely on kBase: Roxy takes 3 values and the free point B takes 2, so 5
    // are expected.
    return {
        {"C point de coordonnées (1,", "expression attendue"},
        {"C point de coordonnées (1,2) dans le", "attendu"},
        {"C image de A par la", "transformation inconnue"},
        {"C image de Z par la symétrie de centre A", "point inconnu"},
        {"C image de d par la symétrie de centre A", "ce n'est pas un point"},
        {"C image de A par la symétrie de centre ,", "nom de point attendu"},
        {"C projeté orthogonal de A sur zz", "droite inconnue"},
        {"C projeté orthogonal de A sur n", "ce n'est pas une droite"},
        {"C projeté orthogonal de A sur ,", "droite attendue"},
        {"C point libre sur le cercle zz", "objet inconnu"},
        {"C point libre sur le cercle d", "ce n'est pas un cercle"},
        {"C point libre sur le cercle ,", "nom de cercle attendu"},
        {"C point libre sur le segment [AB", "attendu"},
        {"C bidule de A", "forme de définition inconnue"},
        {"Objet dessinable Z, particularités: rouge", "objet inconnu"},
        {"Objet dessinable A, particularités: rouge, violet", "attribut inconnu"},
        {"Objet libre A, paramètres: 1, 2", "point libre inconnu"},
        {"Objet libre B, paramètre: 1", "attendu"},
        {"x = (1+2", "attendu"},
        {"x = 1+2)", "fin de ligne attendue"},
        {"x = min(1)", "attendu"},
        {nested, "trop imbriquée"},
        {deeper, "trop longue"},
        {minus, "trop imbriquée"},
        {longLine, "trop longue"},
        {chain, "expression trop longue"},
        {"x = vec(A,B)", "nombre attendu"},
        {"C image de A par la translation de vecteur n", "vecteur attendu"},
        {"x = vec(A,B)+1", "ajouter"},
        {"x = vec(A,B)vec(A,B)", "multiplier"},
        {"x = 1/vec(A,B)", "diviser"},
        {"x = µ(vec(A,B)<1)", "compare"},
        {"C point de coordonnées (zz,0) dans le repère Roxy", "nom inconnu"},
        {"a b = 1", "inconnue"},
        {"a:b = 1", "attendu"},
        {"A la place de a b, afficher: x", "nom mal écrit"},
        {"Objets protégés: a b, c", "nom mal écrit"},
        {"Le point A doit coller au point B", "point libre inconnu"},
        {"Options interdites: 2,x", "option mal écrite"},
        {"Options interdites: 2--1", "option mal écrite"},
        {"Position de Roxy: Xmin: 3, Xmax: 1, Ymax: 2", "Xmin"},
        {"m1: marque de l'angle BAC (rayon 0.24)", "aucune macro"},
        {"o = 3", "nom réservé"},
        {"B = 3", "changerait de nature"},
        {"A image de B par la symétrie d'axe d", "circulaire"},
        {"S point donné", "hors d'une macro"},
        {"Objet libre B, paramètres: 1e5, 0", "attendu"},
        {std::string("x = 1\0", 6), "fin de ligne attendue"},
        {"Objet libre B, paramètres: 1000000000.5, 0", "hors des bornes"},
        {"Position de Roxy: Xmin: -2, Xmax: 3, Ymax: -1000000001", "hors des bornes"},
        // Not UTF-8: a lone continuation, a cut sequence, an overlong form, a surrogate, a
        // Latin-1 letter.
        {"\xC3\x28 = 1", "mal codé"},
        {"A la place de B, afficher: \x80", "mal codé"},
        {"A la place de B, afficher: \xE2\x82", "mal codé"},
        {"A la place de B, afficher: \xC0\xAF", "mal codé"},
        {"A la place de B, afficher: \xED\xA0\x80", "mal codé"},
        {"A la place de B, afficher: caf\xE9", "mal codé"},
        {"x = 1 \xFF", "mal codé"},
        // The memorised position: its values match its points in number, and no object takes
        // its name.
        {"F point libre", "reste un cadre"},
        {"   Paramètres pour Cm0: 1 2 3 4", "attend 5 nombres"},
        {"   Paramètres pour Cm0: 1 2 3 4 5 6", "la ligne en donne 6"},
        {"Cm0 (touche R) position mémorisée de Roxy, A", "ni Roxy ni un point libre"},
        {"Cm0 (touche R) position mémorisée de Roxy, B, Z", "ni Roxy ni un point libre"},
        {"Cm0 = 3", "position mémorisée"},
        {"Cm0 point libre", "position mémorisée"},
        // A double quote mark ends only the names a macro builds.
        {"A\" = 1", "guillemet"},
        {"x\"y point libre", "guillemet"},
        {"Objets protégés: B\"", "guillemet"},
        {"A la place de B\", afficher: x", "guillemet"},
        {"Cm0 (touche R) position mémorisée de Roxy, B\"", "guillemet"},
    };
}

TEST(BadInput, AddedLineGivesADiagnosticAndChangesNothing) {
    for (const BadCase& c : badCases()) {
        Figure f;
        loadClean(f, kBase);
        // The reference is the figure's own written text rather than kBase, so the test does not
        // require the writer to reproduce its input byte for byte.
        std::string before = f.text();
        // add returns an empty optional on success and a diagnostic on refusal.
        auto d = f.add(c.line);
        // Failure output is cut to 80 bytes because one of the lines is over a million characters
        // long. EXPECT lets the remaining cases run.
        EXPECT_TRUE(d) << c.line.substr(0, 80);
        if (!d)
            continue;
        EXPECT_NE(d->message.find(c.inMessage), std::string::npos)
            << c.line.substr(0, 80) << " -> " << d->text();
        EXPECT_EQ(d->line, 1);
        EXPECT_GE(d->column, 1);
        EXPECT_EQ(f.text(), before) << c.line.substr(0, 80);
    }
}

// Unlike add, which refuses the whole call, load skips the bad line and goes on. The case is
// placed between kBase and a good line to check both sides of it.
TEST(BadInput, WholeTextLoadsEverythingElseAndReportsTheLine) {
    for (const BadCase& c : badCases()) {
        Figure f;
        auto diagnostics =
            f.load(kBase + c.line + "\r\nC point de coordonnées (5,5) dans le repère Roxy\r\n");
        // Exactly one diagnostic: a refused line must not set off others further on. ASSERT,
        // because the next check reads element 0.
        ASSERT_EQ(diagnostics.size(), 1u) << c.line.substr(0, 80);
        EXPECT_EQ(diagnostics[0].line, std::count(kBase.begin(), kBase.end(), '\n') + 1);
        // C comes from the line after the bad one, which shows that reading resumed; many cases
        // also try to define C and must leave the name free. d shows that the lines before are
        // kept.
        EXPECT_TRUE(f.item("C") && f.item("C")->defined) << c.line.substr(0, 80);
        EXPECT_TRUE(f.item("d")->defined);
    }
}

TEST(BadInput, ABadLineInsideACallUndoesTheCallsEarlierLines) {
    Figure f;
    loadClean(f, kBase);
    std::string before = f.text();
    // A carriage return alone separates statements. The first two are valid and are undone when
    // the third fails, so n must read 2 again, not 3.
    auto d = f.add("C point de coordonnées (5,5) dans le repère Roxy\rn = 3\rD zut");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->line, 3);
    // "D" is column 1 and the blank column 2, so the token "zut" starts at column 3.
    EXPECT_EQ(d->column, 3);
    EXPECT_EQ(d->token, "zut");
    EXPECT_EQ(d->text(), "ligne 3, colonne 3 : forme de définition inconnue près de « zut »");
    EXPECT_EQ(f.text(), before);
    EXPECT_EQ(*f.value("n"), 2);
}

TEST(BadInput, ColumnsCountCharactersNotBytes) {
    Figure f;
    auto d = f.add("A point de coordonnées (0,0) dans le repère Roxy truc");
    ASSERT_TRUE(d);
    // "truc" is the 50th character. The é and the è before it take two bytes each in UTF-8, so
    // counting bytes would give 52.
    EXPECT_EQ(d->column, 50);
}

TEST(BadInput, UnclosedMacroAndHostileMoves) {
    Figure f;
    // The line inside the block is valid; the one diagnostic is for the block that the text ends
    // without closing.
    auto diagnostics = f.load("Début de [M]\r\nS point donné\r\n");
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].message.find("non terminée"), std::string::npos);
    loadClean(f, kBase);
    // Three refusals: a coordinate that is not a number, a point that is not free, and a name that
    // does not exist.
    EXPECT_FALSE(f.moveFreePoint("B", std::nan(""), 0));
    EXPECT_FALSE(f.moveFreePoint("A", 1, 1));
    EXPECT_FALSE(f.moveFreePoint("Z", 1, 1));
    // A finite but huge target is accepted and clamped, so the call returns true and B lands on
    // the bounds of ±1e9.
    EXPECT_TRUE(f.moveFreePoint("B", 1e300, -1e300));
    EXPECT_EQ(f.freePoint("B")->position.x, 1e9); // taken at the bounds
    EXPECT_EQ(f.freePoint("B")->position.y, -1e9);
    // The line d and the frame F are built on B, so their drawn ends must stay finite with B at
    // the bounds.
    for (const DrawItem& item : f.drawItems()) {
        EXPECT_TRUE(std::isfinite(item.p1.x) && std::isfinite(item.p2.y)) << item.name;
    }
    // The extreme position must also read back. Free point parameters refuse exponents (see the
    // 1e5 case), so the writer has to spell the coordinates out in digits.
    Figure g;
    loadClean(g, f.text());
    EXPECT_EQ(g.text(), f.text());
}

TEST(BadInput, TestStatementsThatCannotBeRead) {
    Figure f;
    loadClean(f, kBase);
    for (std::string s :
         {std::string("Teste"), std::string("Teste égalité de A"), std::string("Teste point A sur"),
          std::string(100000, 'x'), std::string("Teste égalité de a b et A"),
          std::string("Teste point \xFF sur d")}) {
        Diagnostic why;
        // 2 means that the statement could not be read; one that is read but does not hold gives
        // 1.
        EXPECT_EQ(f.test(s, &why), 2) << s.substr(0, 40);
        EXPECT_FALSE(why.message.empty());
    }
}

// A test naming an object that is not there, or not of the kind it asks for, does not hold
// and says why.
TEST(BadInput, TestStatementsNamingTheWrongObjects) {
    struct Case {
        const char* statement;
        const char* message;
    };
    // Z is tried as either operand, so the message must name the object at fault wherever it
    // stands. The other rows use existing objects of the wrong kind.
    const Case cases[] = {
        {"Teste égalité de Z et A", "objet inconnu Z"},
        {"Teste égalité de A et Z", "objet inconnu Z"},
        {"Teste point Z sur d", "objet inconnu Z"},
        {"Teste point A sur Z", "objet inconnu Z"},
        {"Teste point d sur A", "il faut un point et une droite"},
        {"Teste orthogonalité des droites d et Z", "objet inconnu Z"},
        {"Teste orthogonalité des droites A et d", "il faut deux droites"},
    };
    Figure f;
    loadClean(f, kBase);
    for (const Case& c : cases) {
        Diagnostic why;
        EXPECT_EQ(f.test(c.statement, &why), 1) << c.statement;
        EXPECT_NE(why.message.find(c.message), std::string::npos)
            << c.statement << " -> " << why.text();
    }
}

// A macro that draws a circle of centre S and radius r, with one more line inside, then its
// application k around O with radius 2.
std::string circleMacro(std::string_view extra) {
    // The extra text must be a single line: it is the block's fourth, the block ends on the ninth
    // and the application is the eleventh. The line numbers expected in the tests below are
    // counted from this layout.
    return joinLines({"Début de [Cercle]", "S point donné", "r réel donné", extra,
                      "P\" image de S par la translation de vecteur rvec(i)",
                      "c cercle de centre S passant par P\"", "Description de l'interface",
                      "c: cercle de S (rayon r)", "Fin de [Cercle]",
                      "O point de coordonnées (0,0) dans le repère Roxy",
                      "k: cercle de O (rayon 2)"});
}

// Inside a macro block, only the names the macro builds may end with a double quote mark (as A"
// and B" in the angle mark); the line is left out with a diagnostic and the block still works.
TEST(BadInput, AQuoteOnlyEndsTheNamesAMacroBuilds) {
    auto block = circleMacro;
    Figure f;
    // The well-formed name comes first, to show that the extra line is accepted before its bad
    // forms are tried.
    loadClean(f, block("Q\" image de S par la translation de vecteur vec(j)"));
    ASSERT_TRUE(f.item("k") && f.item("k")->defined);
    EXPECT_EQ(f.item("k")->radius, 2);
    // In turn: a quote on a given point, which the macro receives rather than builds, then a quote
    // in mid-name, a doubled one and a leading one.
    for (std::string_view bad :
         {"T\" point donné", "Q\"x image de S par la translation de vecteur vec(j)",
          "Q\"\" image de S par la translation de vecteur vec(j)",
          "\"Q image de S par la translation de vecteur vec(j)"}) {
        Figure g;
        auto diagnostics = g.load(block(bad));
        ASSERT_EQ(diagnostics.size(), 1u) << bad;
        EXPECT_EQ(diagnostics[0].line, 4) << bad;
        EXPECT_NE(diagnostics[0].message.find("guillemet"), std::string::npos)
            << bad << " -> " << diagnostics[0].text();
        // No other line of the macro uses the extra one, so the circle must still be built without
        // it.
        EXPECT_TRUE(g.item("k") && g.item("k")->defined) << bad;
    }
}

// The figure keeps one macro, the block its text writes: a second block is refused unless it is
// the same, so what the first one made reads back alike.
TEST(BadInput, ASecondMacroBlockIsRefusedUnlessTheSame) {
    // The two blocks differ in their fourth line alone, by the vector j or i.
    const std::string first = circleMacro("Q image de S par la translation de vecteur vec(j)");
    const std::string other = circleMacro("Q image de S par la translation de vecteur vec(i)");
    // Cutting at "O point" keeps the nine lines of the block and drops its application.
    const std::string block = first.substr(0, first.find("O point"));
    Figure f;
    loadClean(f, first);
    std::string before = f.text();
    EXPECT_EQ(f.add(block), std::nullopt);
    EXPECT_EQ(f.text(), before);
    auto d = f.add(other.substr(0, other.find("O point")));
    ASSERT_TRUE(d);
    EXPECT_NE(d->message.find("déjà une macro"), std::string::npos) << d->text();
    // The refusal is placed on the closing line, the ninth, and not on the fourth where the blocks
    // differ.
    EXPECT_EQ(d->line, 9);
    EXPECT_EQ(f.text(), before);
    Figure g;
    auto diagnostics = g.load(first + other.substr(0, other.find("O point")));
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].line, 20);
    EXPECT_EQ(g.text(), before);
}

} // namespace
} // namespace talvinor::geometry
