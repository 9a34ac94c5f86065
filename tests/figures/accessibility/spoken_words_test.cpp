// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/accessibility/point_place.h"
#include "figures/accessibility/spoken_words.h"

#include <gtest/gtest.h>

namespace talvinor::figures {
namespace {

// Numbers are read with a decimal comma, rounded, never as « -0,0 ».
TEST(SpokenWords, NumbersHaveADecimalComma) {
    struct Case {
        double value;
        int decimals;
        const char* said;
    };
    // The value 1.25 is an exact tie in binary, so expecting "1,3" pins rounding away from zero;
    // rounding half to even would give "1,2". The values -0.04 and -0.001 round to zero at their
    // precision and must lose the minus sign.
    for (const Case& c : {Case{1.25, 1, "1,3"}, Case{-1.5, 1, "-1,5"}, Case{-0.04, 1, "0,0"},
                          Case{2.0, 1, "2,0"}, Case{3.254, 2, "3,25"}, Case{-0.001, 2, "0,00"}})
        EXPECT_EQ(decimal(c.value, c.decimals), QString::fromUtf8(c.said)) << c.value;
    // Coordinates take one decimal and lengths two, and the second argument multiplies the value
    // before it is rounded.
    EXPECT_EQ(place({1.04, -2.0}, 1.0), QStringLiteral("1,0 ; -2,0"));
    EXPECT_EQ(centimetres(3.254, 1.0), QStringLiteral(u"3,25\u00A0cm"));
    // On a grid of 2.5 cm to the unit.
    EXPECT_EQ(place({1.0, -0.5}, 2.5), QStringLiteral("2,5 ; -1,3"));
    // 1.3 × 2.5 = 3.25, while the ordinate above gives -0.5 × 2.5 = -1.25, a tie that goes to
    // "-1,3".
    EXPECT_EQ(centimetres(1.3, 2.5), QStringLiteral(u"3,25\u00A0cm"));
}

// The article and the agreement come from the kind the name begins with.
TEST(SpokenWords, ObjectsTakeTheArticleAndAgreementOfTheirKind) {
    struct Case {
        const char16_t* name;
        const char16_t* withArticle;
        const char16_t* built;
    };
    // Only the start of the name counts: "autre point de la droite (d)" contains a feminine noun
    // but stays masculine, with an elided article. The last name begins with no known kind, so it
    // gets no article and the masculine ending.
    for (const Case& c : {
             Case{u"point A'", u"le point A'", u"point A' construit"},
             Case{u"segment [A'B']", u"le segment [A'B']", u"segment [A'B'] construit"},
             Case{u"droite (d')", u"la droite (d')", u"droite (d') construite"},
             Case{u"demi-droite [Ox)", u"la demi-droite [Ox)", u"demi-droite [Ox) construite"},
             Case{u"cercle (c)", u"le cercle (c)", u"cercle (c) construit"},
             Case{u"autre point de la droite (d)", u"l'autre point de la droite (d)",
                  u"autre point de la droite (d) construit"},
             Case{u"A et B sont symétriques", u"A et B sont symétriques",
                  u"A et B sont symétriques construit"},
         }) {
        EXPECT_EQ(withArticle(QString::fromUtf16(c.name)), QString::fromUtf16(c.withArticle));
        EXPECT_EQ(built(QString::fromUtf16(c.name)), QString::fromUtf16(c.built));
    }
    EXPECT_EQ(pointLetter(QStringLiteral("point A'")), QStringLiteral("A'"));
    // Beginning with "point" is not enough: a point described by what it lies on has no letter, so
    // the result tests false.
    EXPECT_FALSE(pointLetter(QStringLiteral("point de la droite (d)")));
    EXPECT_FALSE(pointLetter(QStringLiteral("droite (d)")));
    // Without a letter to shorten to, the whole name is kept.
    EXPECT_EQ(shortName(QStringLiteral("point du cercle (c)")),
              QStringLiteral("point du cercle (c)"));
}

// Both coordinate pairs start out equal and unsnapped; a case that needs a pull changes the handle
// and the flag afterwards.
PointPlace at(double x, double y, std::vector<std::pair<std::string, QString>> on = {}) {
    return {QStringLiteral("point B"), {x, y}, {x, y}, false, std::move(on), {}, 1.0};
}

// The name in the figure comes first, then the spoken name, whose kind decides the article heard
// in "sur la droite (d)".
const std::pair<std::string, QString> lineD{"d", QStringLiteral("droite (d)")};
const std::pair<std::string, QString> circleC{"c", QStringLiteral("cercle (c)")};

// A step says where the point went and what it came onto or left, in that order; a fine step
// the same without the point's letter.
TEST(StepWords, SayThePlaceAndWhatChanged) {
    struct Case {
        const char* title;
        PointPlace before;
        PointPlace now;
        bool fine;
        const char16_t* said;
    };
    // The handle differs from the place the point was pulled to, and this state lists no
    // neighbouring points.
    PointPlace pulled = at(0.6, 2.1);
    pulled.handle = {0.62, 2.08};
    pulled.snapped = true;
    // Only the earlier state lists A', at the very place the pull ends, so its name has to be
    // found there.
    PointPlace beside = at(0.64, 2.1);
    beside.points = {{QStringLiteral("point A'"), {0.6, 2.1}}};
    // No point or line is listed in either state, so the pull is announced without a target.
    PointPlace tangent = at(1.0, 3.6);
    tangent.handle = {1.01, 3.62};
    tangent.snapped = true;
    // The fine step moves 0.02, under the 0.04 passed below, and still reads "1,0", yet it must
    // not be reported as held. A line present both before and after is not mentioned.
    for (const Case& c : {
             Case{"a plain step", at(1.0, 2.0), at(1.08, 2.0), false, u"B 1,1 ; 2,0"},
             Case{"a fine step", at(1.0, 2.0), at(1.02, 2.0), true, u"1,0 ; 2,0"},
             Case{"onto a line", at(1.0, 2.0), at(1.08, 2.0, {lineD}), false,
                  u"B 1,1 ; 2,0, sur la droite (d)"},
             Case{"off a line", at(1.0, 2.0, {lineD}), at(1.08, 2.0), true,
                  u"1,1 ; 2,0, quitte la droite (d)"},
             Case{"from a line onto a circle", at(1.0, 2.0, {lineD}), at(1.08, 2.0, {circleC}),
                  false, u"B 1,1 ; 2,0, sur le cercle (c), quitte la droite (d)"},
             Case{"along a line", at(1.0, 2.0, {lineD}), at(1.08, 2.0, {lineD}), false,
                  u"B 1,1 ; 2,0"},
             Case{"pulled onto a point that vanishes", beside, pulled, false,
                  u"B 0,6 ; 2,1, aimanté sur le point A'"},
             Case{"pulled onto a place the figure does not show", at(1.0, 3.5), tangent, false,
                  u"B 1,0 ; 3,6, aimanté"},
             Case{"held where it is", at(1.0, 2.0), at(1.0, 2.0), false, u"B ne va pas plus loin"},
             Case{"held, finely", at(1.0, 2.0), at(1.0, 2.0), true, u"pas plus loin"},
         })
        EXPECT_EQ(stepWords(c.before, c.now, c.fine, 0.04), QString::fromUtf16(c.said)) << c.title;
}

} // namespace
} // namespace talvinor::figures
