// SPDX-License-Identifier: GPL-3.0-or-later
// Replacement, gluing, blocking, the angle-mark macro, labels and the access lists.
#include "figure_text.h"
#include "figures/scripts/figure_scripts.h"

#include <cmath>

namespace talvinor::geometry {
namespace {

using testing::joinLines;
using testing::loadClean;
using testing::pointOf;

// A snapping figure. B2 is B1 + tst × (T − B1), so it sits on B1 while tst is 0 and on T once tst
// is 1, which happens when B1 is less than 0.04 from T. B is glued to B2. At the start B1 is at
// (0,0), about 1.41 from T, so nothing snaps.
const std::string kSnap = joinLines({
    "T point de coordonnées (1,1) dans le repère Roxy",
    "U point de coordonnées (2,2) dans le repère Roxy",
    "B1 point libre",
    "   Objet libre B1, paramètres: 0, 0",
    "tst = µ(B1T<0.04)",
    "B2 image de B1 par la translation de vecteur tstvec(B1,T)",
    "B point libre",
    "Le point B doit coller au point B2",
});

TEST(Replacement, DependentsFollowARedefinition) {
    Figure f;
    loadClean(f, kSnap);
    EXPECT_EQ(*f.value("tst"), 0);
    // Replaces the distance test by a constant: B2 becomes (0,0) + 1 × (1,1), which is T, although
    // B1 has not moved.
    ASSERT_EQ(f.add("tst = 1"), std::nullopt);
    // B2 and B, built on tst, follow at once.
    EXPECT_EQ(pointOf(f, "B2").x, 1);
    EXPECT_EQ(pointOf(f, "B").x, 1);
    // The new vector leads from B1 to U, so B2 is now at (2,2) and B, still glued to it, must go
    // there too.
    ASSERT_EQ(f.add("B2 image de B1 par la translation de vecteur vec(B1,U)"), std::nullopt);
    EXPECT_EQ(pointOf(f, "B").x, 2);
}

TEST(Replacement, ACycleIsRefusedAndChangesNothing) {
    Figure f;
    loadClean(f, kSnap);
    std::string before = f.text();
    // B2 is built on T, through its vector and through tst, so T cannot be built on B2. The old
    // definition of T must survive the refusal, in the text and in the computed position.
    auto d = f.add("T image de B2 par la translation de vecteur vec(i)");
    ASSERT_TRUE(d);
    EXPECT_NE(d->message.find("circulaire"), std::string::npos) << d->text();
    EXPECT_EQ(f.text(), before);
    EXPECT_EQ(pointOf(f, "T").x, 1);
}

TEST(Gluing, HoldsThePointAndALaterLineReplacesIt) {
    Figure f;
    loadClean(f, kSnap);
    // A glued point is still listed among the free points, but it can no longer be dragged itself.
    EXPECT_FALSE(f.freePoint("B")->movable);
    EXPECT_FALSE(f.moveFreePoint("B", 5, 5));
    // B1 lands 0.01 from T, inside the 0.04 threshold. B must then be exactly at 1, not at 1.01.
    ASSERT_TRUE(f.moveFreePoint("B1", 1.01, 1));
    EXPECT_EQ(pointOf(f, "B").x, 1); // snapped onto T
    ASSERT_EQ(f.add("Le point B doit coller au point U"), std::nullopt);
    // Tells the two gluings apart: B1 is now far from T, so a B still following B2 would be at 3,
    // while one glued to U stays at 2.
    ASSERT_TRUE(f.moveFreePoint("B1", 3, 3));
    EXPECT_EQ(pointOf(f, "B").x, 2);
    // One gluing line is written, the later one.
    std::string text = f.text();
    EXPECT_NE(text.find("Le point B doit coller au point U\r\n"), std::string::npos);
    EXPECT_EQ(text.find("coller au point B2"), std::string::npos);
    // A point cannot be glued to one built on it.
    EXPECT_TRUE(f.add("Le point B1 doit coller au point B2"));
}

TEST(Blocking, ListedFreePointsNoLongerMove) {
    Figure f;
    loadClean(f, kSnap);
    ASSERT_EQ(f.add("Objets libres bloqués: B1"), std::nullopt);
    // The refused move must also leave the position alone, hence the check that B1 is still at 0.
    EXPECT_FALSE(f.moveFreePoint("B1", 1, 1));
    EXPECT_EQ(pointOf(f, "B1").x, 0);
    EXPECT_FALSE(f.freePoint("B1")->movable);
    EXPECT_EQ(f.access().blockedFreePoints, std::vector<std::string>{"B1"});
}

TEST(Macro, AngleMarkSpansTheSmallerAngleWhicheverSideCLies) {
    // Figure 9 holds the macro; mark BAC with A at the origin, B on ox and C above or below.
    std::string script(scripts::figureScript(9));
    ASSERT_FALSE(script.empty());
    Figure f;
    loadClean(f, script);
    for (double cy : {1.0, -1.0}) {
        // On the second pass these names already exist, so the same lines redefine the points and
        // the mark in place.
        ASSERT_EQ(f.add("Pa point de coordonnées (0,0) dans le repère Roxy\r"
                        "Pb point de coordonnées (1,0) dans le repère Roxy\r"
                        "Pc point de coordonnées (1," +
                        std::to_string(cy) +
                        ") dans le repère Roxy\r"
                        "mk: marque de l'angle PbPaPc (rayon 0.5)"),
                  std::nullopt);
        auto mark = f.item("mk");
        ASSERT_TRUE(mark && mark->defined);
        EXPECT_EQ(mark->kind, ObjectKind::Arc);
        EXPECT_NEAR(mark->radius, 0.5, 1e-12);
        // The rays run from (0,0) to (1,0) and to (1,±1), so the smaller angle is 45° either way.
        // The sweep stays positive; the start changes instead: 0 when C is above, −π/4 when it is
        // below, where the arc begins at the ray through C.
        EXPECT_NEAR(mark->sweep, M_PI / 4, 1e-12) << cy;
        // Counter-clockwise from the ray at the lower angle.
        EXPECT_NEAR(mark->startAngle, cy > 0 ? 0 : -M_PI / 4, 1e-12) << cy;
    }
    // The macro's private objects are neither drawn nor written.
    for (const DrawItem& item : f.drawItems())
        EXPECT_EQ(item.name.find('#'), std::string::npos);
    // The # character marks the names of the objects a macro makes for itself, so finding it in
    // the text would mean one had leaked out.
    EXPECT_EQ(f.text().find('#'), std::string::npos);
    // "PbPa" splits into two points, and an angle needs three.
    EXPECT_TRUE(f.add("mk: marque de l'angle PbPa (rayon 0.5)"));
}

TEST(Labels, ValuesWithADecimalCommaAndHats) {
    Figure f;
    loadClean(f, joinLines({
                     "A point de coordonnées (0,0) dans le repère Roxy",
                     "B point de coordonnées (1,0) dans le repère Roxy",
                     "C point de coordonnées (0,1) dans le repère Roxy",
                     "xd = 3.456",
                     "A la place de A, afficher: AB = \\val(xd,2)\\ cm  ;  \\hat(BAC)\\ ",
                     "A la place de B, afficher: \u00A0old",
                     "A la place de B, afficher: \u00A0y\u00A0",
                 }));
    auto runs = f.item("A")->label;
    ASSERT_TRUE(runs);
    // The label splits into text, hat, text. The value is merged into the text around it, so
    // \val(xd,2) adds no run of its own: 3.456 is rounded to two decimals and written 3,46.
    ASSERT_EQ(runs->size(), 3u);
    EXPECT_EQ((*runs)[0].text, "AB = 3,46 cm  ;  ");
    EXPECT_EQ((*runs)[1].kind, LabelRun::Kind::Hat);
    // The middle point of BAC is the vertex, so A is at index 1.
    EXPECT_EQ((*runs)[1].hatPoints[1], "A");
    // The blank after the closing backslash is content, even at the end of the label.
    EXPECT_EQ((*runs)[2].text, " ");
    // A later label line replaces the text, blanks and no-break spaces kept.
    EXPECT_EQ((*f.item("B")->label)[0].text, "\u00A0y\u00A0");
    EXPECT_FALSE(f.item("C")->label);
}

TEST(AccessLists, AddUpAndShorterChainsCoverTheirBranch) {
    Figure f;
    loadClean(f, joinLines({"Options interdites: 2-1-1,3", "Options interdites: 2-2,5-8",
                            "Objets protégés: [AB]", "Objets d'accès interdit: o, ox",
                            "Objets d'accès interdit: a04, o"}));
    // A forbidden chain covers itself and whatever lies below it, compared step by step and not as
    // text: 2-1-1 covers 2-1-1-4, but neither its parent 2-1 nor 2-1-10, which merely begins with
    // the same characters.
    struct Case {
        const char* chain;
        bool forbidden;
    } cases[] = {{"2-1-1", true}, {"2-1-1-4", true}, {"2-1", false},  {"2-1-10", false},
                 {"3", true},     {"3-9-1", true},   {"2-2-3", true}, {"5-8", true},
                 {"5-80", false}, {"4", false}};
    for (const Case& c : cases)
        EXPECT_EQ(f.optionForbidden(c.chain), c.forbidden) << c.chain;
    // Successive lines add to the list in order of arrival, and a name given again, here o, is
    // kept once at its first place.
    EXPECT_EQ(f.access().accessForbidden, (std::vector<std::string>{"o", "ox", "a04"}));
    EXPECT_EQ(f.access().protectedObjects, std::vector<std::string>{"[AB]"});
}

TEST(Names, WhatAPupilMayType) {
    Figure f;
    loadClean(f, joinLines({"A point de coordonnées (0,0) dans le repère Roxy",
                            "B point de coordonnées (1,0) dans le repère Roxy", "Segment [AB]"}));
    // A new name must not already be taken or read as something else. AB is refused because A and
    // B exist and AB already means the two written together; BA' is allowed because there is no
    // point A'.
    struct Case {
        const char* name;
        bool valid;
    } cases[] = {{"A'", true},    {"d'", true},    {"a1'", true},
                 {"C", true},     {"BA'", true},   {"AB", false}, // A and B written together
                 {"A", false},    {"o", false},    {"ox", false},
                 {"Uoxy", false}, {"", false},     {"a b", false},
                 {"a:b", false},  {"a,b", false},  {"a\"", false},
                 {"a\r", false},  {"1a", false},   {"é", false},
                 {"vec", false},  {"[AB]", false}, {"abcdefghijklmnopqrstuvwxyz", false},
                 {"Cm0", false}}; // the memorised position
    for (const Case& c : cases)
        EXPECT_EQ(f.isValidNewName(c.name), c.valid) << c.name;
}

TEST(Construction, RenameRewritesEveryTextThatNamesTheObject) {
    Figure f;
    loadClean(f, joinLines({"A point de coordonnées (0,0) dans le repère Roxy",
                            "B point de coordonnées (3,4) dans le repère Roxy", "Segment [AB]",
                            "   Objet dessinable [AB], particularités: bleu", "r = 2AB+dist(A,B)",
                            "M image de A par la translation de vecteur 0.5vec(A,B)",
                            "Objets protégés: [AB], A", "A la place de A, afficher: A"}));
    // The name has to be replaced wherever it is used as a name: in the segment's notation,
    // products of letters, function arguments, the protected list and the label line.
    ASSERT_EQ(f.rename("A", "P1"), std::nullopt);
    // AB is 5 for the sides 3 and 4, so r = 2 × 5 + 5 = 15. The same value after renaming shows
    // that 2P1B still reads as twice the distance from P1 to B.
    EXPECT_EQ(*f.value("r"), 15);
    // The segment's name is its notation, so it changes with the point. Its colour is looked up
    // under the new name to show that the attributes moved along.
    EXPECT_EQ(f.kindOf("[P1B]"), ObjectKind::Segment);
    EXPECT_EQ(f.item("[P1B]")->style.colourWord, "bleu");
    EXPECT_EQ(f.access().protectedObjects, (std::vector<std::string>{"[P1B]", "P1"}));
    EXPECT_TRUE(f.item("P1")->label);
    std::string text = f.text();
    EXPECT_NE(text.find("r = 2P1B+dist(P1,B)\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("vecteur 0.5vec(P1,B)\r\n"), std::string::npos) << text;
    Figure again;
    loadClean(again, text);
    EXPECT_EQ(again.text(), text);
    // A name that would no longer split the same way is refused, the figure unchanged.
    ASSERT_EQ(f.add("Q point de coordonnées (1,1) dans le repère Roxy"), std::nullopt);
    ASSERT_EQ(f.add("P point de coordonnées (1,2) dans le repère Roxy"), std::nullopt);
    EXPECT_TRUE(f.rename("Q", "P1B")); // made of P1 and B: refused as a name
    EXPECT_EQ(f.text().find("P1B point"), std::string::npos);
    EXPECT_TRUE(f.rename("[P1B]", "s")); // named by its notation
}

TEST(Construction, RemoveTakesDependentsAndRenameKeepsTheText) {
    Figure f;
    loadClean(f, kSnap);
    // One call builds a small chain: d depends on C, and the frame F on V. The clipping line and
    // the protected list then refer to d without being built on it.
    ASSERT_EQ(f.add("C image de T par la symétrie de centre U\rd droite (CU)\r"
                    "V point de coordonnées (3,3) dans le repère Roxy\rF cadre de diagonale [TV]\r"
                    "Dessins limités au cadre F: d\rObjets protégés: d"),
              std::nullopt);
    // The object came through add after the load, and that is what marks it as added by the pupil.
    EXPECT_TRUE(f.drawItems().back().addedByPupil);
    ASSERT_EQ(f.rename("d", "d'"), std::nullopt);
    ASSERT_EQ(f.rename("C", "E"), std::nullopt); // d' is built on C: its line names E
    EXPECT_NE(f.text().find("d' droite (EU)"), std::string::npos);
    EXPECT_EQ(f.kindOf("d'"), ObjectKind::Line);
    // The clipping and the protection name d without being part of its definition, so they have to
    // be carried over to d' separately.
    EXPECT_TRUE(f.item("d'")->clip);
    EXPECT_EQ(f.access().protectedObjects, std::vector<std::string>{"d'"});
    // F is built on V and goes with it, but d' is merely clipped by F and stays.
    ASSERT_EQ(f.remove("V"), std::nullopt); // the frame goes with it, and its clipping line
    EXPECT_FALSE(f.kindOf("F"));
    // d' is built on E, so removing the point takes the line too.
    ASSERT_EQ(f.remove("E"), std::nullopt);
    EXPECT_FALSE(f.kindOf("E"));
    EXPECT_FALSE(f.kindOf("d'"));
    // The axis ox is not one of the figure's own lines and cannot be removed: a diagnostic comes
    // back.
    EXPECT_TRUE(f.remove("ox"));
    // Removing the target of a gluing releases the glued point.
    ASSERT_EQ(f.remove("B2"), std::nullopt);
    // Gluing is not a construction: unlike d' above, B outlives the point it was held by and can
    // be dragged again.
    ASSERT_TRUE(f.freePoint("B"));
    EXPECT_TRUE(f.freePoint("B")->movable);
    EXPECT_FALSE(f.kindOf("B2"));
    Figure again;
    loadClean(again, f.text());
    EXPECT_EQ(again.text(), f.text());
}

TEST(Memorised, RestorePutsTheListedPointsBack) {
    Figure g;
    // The seven values are shared out in the order of the names: 1 2 3 for Roxy, −1 0.5 for P and
    // 0.25 1 for Q.
    loadClean(
        g, joinLines({"U point de coordonnées (2,2) dans le repère Roxy",
                      "a cadre de diagonale [oU]", "P point libre", "Q point libre dans le cadre a",
                      "Cm0 (touche R) position mémorisée de Roxy, P, Q",
                      "   Paramètres pour Cm0: 1 2 3 -1 0.5 0.25 1"}));
    ASSERT_TRUE(g.moveFreePoint("P", 7, 7));
    // The target lies outside the frame. The move succeeds all the same, and Q stops at the edge,
    // x = 2.
    ASSERT_TRUE(g.moveFreePoint("Q", 9, 9));
    EXPECT_EQ(pointOf(g, "Q").x, 2); // kept inside its frame
    ASSERT_TRUE(g.restoreMemorised());
    EXPECT_EQ(pointOf(g, "P").x, -1);
    EXPECT_EQ(pointOf(g, "P").y, 0.5);
    // Q's values are fractions of its frame, which runs from 0 to 2 both ways: 0.25 × 2 = 0.5 and
    // 1 × 2 = 2. P, free in the plane, takes its values as plain coordinates.
    EXPECT_EQ(pointOf(g, "Q").x, 0.5);
    EXPECT_EQ(pointOf(g, "Q").y, 2);
    EXPECT_EQ(g.freePoint("Q")->reach.xmax, 2);
}

// Whatever happens to its points, the memorised position keeps as many values as they take, so
// its text reads back and the key R puts the others back.
TEST(Memorised, FollowsItsPointsWhenTheyGoOrChange) {
    const std::string points =
        joinLines({"U point de coordonnées (2,2) dans le repère Roxy", "a cadre de diagonale [oU]",
                   "P point libre", "Q point libre dans le cadre a", "R point libre"});
    struct Case {
        const char* memorised; // the names, then the values on the next line
        const char* change;    // lines sent, or "remove X"
        const char* written;
    };
    // A point leaves the position when it is removed, when it loses something it is built on (U
    // takes the frame, and the frame takes Q), or when its number of parameters changes: none once
    // P is fixed, one for Q on a segment. Its own values must leave with it, from the middle of
    // the list. R keeps 4 5 in every row, which is what the shared checks below rely on.
    const Case cases[] = {
        {"Roxy, P, Q, R\r\n   Paramètres pour Cm0: 1 2 3 -1 0.5 0.25 1 4 5", "",
         "Roxy, P, Q, R\r\n   Paramètres pour Cm0: 1 2 3 -1 0.5 0.25 1 4 5\r\n"},
        {"Roxy, P, Q, R\r\n   Paramètres pour Cm0: 1 2 3 -1 0.5 0.25 1 4 5", "remove Q",
         "Roxy, P, R\r\n   Paramètres pour Cm0: 1 2 3 -1 0.5 4 5\r\n"},
        {"Roxy, P, Q, R\r\n   Paramètres pour Cm0: 1 2 3 -1 0.5 0.25 1 4 5", "remove U",
         "Roxy, P, R\r\n   Paramètres pour Cm0: 1 2 3 -1 0.5 4 5\r\n"},
        {"Roxy, P, Q, R\r\n   Paramètres pour Cm0: 1 2 3 -1 0.5 0.25 1 4 5",
         "P point de coordonnées (1,1) dans le repère Roxy",
         "Roxy, Q, R\r\n   Paramètres pour Cm0: 1 2 3 0.25 1 4 5\r\n"},
        {"Roxy, P, Q, R\r\n   Paramètres pour Cm0: 1 2 3 -1 0.5 0.25 1 4 5",
         "Q point libre sur le segment [oU]",
         "Roxy, P, R\r\n   Paramètres pour Cm0: 1 2 3 -1 0.5 4 5\r\n"},
        // Free in the plane instead of the frame: still two parameters, kept.
        {"Roxy, P, Q, R\r\n   Paramètres pour Cm0: 1 2 3 -1 0.5 0.25 1 4 5", "Q point libre",
         "Roxy, P, Q, R\r\n   Paramètres pour Cm0: 1 2 3 -1 0.5 0.25 1 4 5\r\n"},
        // A point listed twice goes with both its entries.
        {"Roxy, Q, R, Q\r\n   Paramètres pour Cm0: 1 2 3 0.25 1 4 5 0 0", "remove Q",
         "Roxy, R\r\n   Paramètres pour Cm0: 1 2 3 4 5\r\n"},
    };
    for (const Case& c : cases) {
        Figure f;
        loadClean(f, points + "Cm0 (touche R) position mémorisée de " + c.memorised + "\r\n");
        std::string_view change = c.change;
        // The rows hold either a removal or lines to add. "remove " is seven characters long, so
        // the name starts at index 7; an empty change leaves the figure as loaded.
        if (change.starts_with("remove ")) {
            ASSERT_EQ(f.remove(change.substr(7)), std::nullopt) << change;
        } else if (!change.empty()) {
            ASSERT_EQ(f.add(change), std::nullopt) << change;
        }
        std::string written = f.text();
        // The expected text ends with the line break, so a value left over at the end of the list
        // would make the search fail.
        EXPECT_NE(written.find(std::string("position mémorisée de ") + c.written),
                  std::string::npos)
            << change << "\n"
            << written;
        // R is moved away first, so that finding it at (4,5) proves the restore. With values left
        // out of step, R would receive those of another point.
        ASSERT_TRUE(f.moveFreePoint("R", 9, 9));
        ASSERT_TRUE(f.restoreMemorised()) << change;
        EXPECT_EQ(pointOf(f, "R").x, 4) << change;
        EXPECT_EQ(pointOf(f, "R").y, 5) << change;
        Figure again;
        loadClean(again, written);
        EXPECT_EQ(again.text(), written) << change;
    }
    // A position left listing nothing goes, line and all.
    Figure f;
    // Roxy is not listed here, so the position holds just the two values of Q.
    loadClean(f,
              points + "Cm0 (touche R) position mémorisée de Q\r\n   Paramètres pour Cm0: 0 0\r\n");
    ASSERT_EQ(f.remove("Q"), std::nullopt);
    EXPECT_EQ(f.text().find("Cm0"), std::string::npos);
    // With no memorised position left, there is nothing to restore and the call returns false.
    EXPECT_FALSE(f.restoreMemorised());
}

// "Angles en degrés par défaut" holds for every angle of the figure, read before or after it,
// and once sent later; without it an angle without "(degré)" is in radians.
TEST(Degrees, ByDefaultForTheWholeFigureWhereverTheLineStands) {
    const std::string head = joinLines({"A point de coordonnées (0,0) dans le repère Roxy",
                                        "B point de coordonnées (1,0) dans le repère Roxy"});
    // R and S give no unit and follow the default. T states degrees with an angle close to π on
    // purpose: read in degrees it gives y ≈ 0.055, while read in radians it would give about 0.
    const std::string rotation =
        joinLines({"R image de B par la rotation de centre A et d'angle 90",
                   "S image de B dans la similitude (centre A angle 180 rapport 2)",
                   "T image de B par la rotation de centre A et d'angle 3.14159265358979 (degré)"});
    const std::string directive = joinLines({"Angles en degrés par défaut"});
    struct Case {
        const char* where;
        std::string text;
        std::string sent;
        bool degrees;
    };
    // The two loaded texts differ in whether the directive comes before or after the angles it
    // governs, so reading an angle cannot settle its unit for good. "sent later" requires points
    // already computed in radians to be computed again.
    const Case cases[] = {{"before", head + directive + rotation, "", true},
                          {"after", head + rotation + directive, "", true},
                          {"sent later", head + rotation, "Angles en degrés par défaut", true},
                          {"absent", head + rotation, "", false}};
    for (const Case& c : cases) {
        Figure f;
        loadClean(f, c.text);
        if (!c.sent.empty()) {
            ASSERT_EQ(f.add(c.sent), std::nullopt);
        }
        // Checked on a reloaded copy as well: the written text must carry the directive, or the
        // copy would fall back to radians.
        Figure again;
        loadClean(again, f.text());
        for (const Figure* g : {&f, &again}) {
            Vec2 r = pointOf(*g, "R");
            Vec2 s = pointOf(*g, "S");
            // In degrees, 90 takes (1,0) to (0,1), and 180 with ratio 2 gives x = −2. Without the
            // directive the same numbers are radians: R is then near (−0.45, 0.89) and the x of S
            // near −1.2.
            EXPECT_NEAR(r.x, c.degrees ? 0 : std::cos(90.0), 1e-12) << c.where;
            EXPECT_NEAR(r.y, c.degrees ? 1 : std::sin(90.0), 1e-12) << c.where;
            EXPECT_NEAR(s.x, c.degrees ? -2 : 2 * std::cos(180.0), 1e-12) << c.where;
            // "(degré)" written out holds either way.
            EXPECT_NEAR(pointOf(*g, "T").y, std::sin(3.14159265358979 * M_PI / 180), 1e-12)
                << c.where;
        }
    }
}

} // namespace
} // namespace talvinor::geometry
