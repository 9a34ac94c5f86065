// SPDX-License-Identifier: GPL-3.0-or-later
// The construction activities: the objects a pupil builds under the agreed names pass the
// program's tests against the hidden witnesses of each script, and wrong ones fail them.
#include "loaded_figure.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace talvinor::scripts::testing {
namespace {

int sumOfTests(const Figure& f, const std::vector<std::string>& statements) {
    int sum = 0;
    for (const auto& s : statements)
        sum += f.test(s);
    return sum;
}

struct ImageCase {
    int figure;
    std::string symmetry; // how the pupil's tool writes the images
    std::vector<std::string> points;
    std::vector<std::string> statements;
};

void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << "figure " << c.figure;
}

class ImageConstruction : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ImageConstruction, RightImagesPassWrongOnesFail) {
    const auto& c = GetParam();
    auto f = loadFigure(c.figure);
    EXPECT_NE(sumOfTests(f, c.statements), 0);
    for (const auto& p : c.points)
        send(f, p + "' image de " + p + " par la symétrie " + c.symmetry);
    if (c.statements.size() == 3 && c.statements[2].starts_with("Teste existence")) {
        // The images alone are not enough: the segment [A'B'] must be drawn too.
        EXPECT_EQ(f.test(c.statements[0]) + f.test(c.statements[1]), 0);
        EXPECT_NE(sumOfTests(f, c.statements), 0);
        send(f, "Segment [A'B']");
    }
    EXPECT_EQ(sumOfTests(f, c.statements), 0);
    // The witnesses follow the data: still right after a drag and a reload.
    const auto a = at(f, "A");
    ASSERT_TRUE(f.moveFreePoint("A", a.x + 0.1, a.y + 0.1));
    reload(f);
    EXPECT_EQ(sumOfTests(f, c.statements), 0);

    // An image built with a point moved off its place fails.
    send(f, "A' point de coordonnées (0.5,0.5) dans le repère Roxy");
    EXPECT_NE(f.test(c.statements[0]), 0);
}

const std::vector<std::string> threeAndSeven = {"Teste égalité de a'0 et A'",
                                                "Teste égalité de b'0 et B'",
                                                "Teste existence d'un objet [A'B']"};
const std::vector<std::string> fourAndEight = {
    "Teste égalité de a'0 et A'", "Teste égalité de b'0 et B'", "Teste égalité de c'0 et C'"};

INSTANTIATE_TEST_SUITE_P(Figures, ImageConstruction,
                         ::testing::Values(ImageCase{3, "d'axe d", {"A", "B"}, threeAndSeven},
                                           ImageCase{7, "de centre O", {"A", "B"}, threeAndSeven},
                                           ImageCase{4, "d'axe d", {"A", "B", "C"}, fourAndEight},
                                           ImageCase{
                                               8, "de centre O", {"A", "B", "C"}, fourAndEight}));

struct LengthCase {
    int figure;
    double factor; // the figure states AB in cm as this many times the length AB
    const char* sentence;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << "figure " << c.figure;
}

class LengthReading : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LengthReading, XdIsTheLengthInTwentiethsAfterAReload) {
    const auto& c = GetParam();
    auto f = loadFigure(c.figure);
    const auto b = at(f, "B");
    ASSERT_TRUE(f.moveFreePoint("B", b.x - 0.07, b.y + 0.03));
    reload(f);
    const double ab = distance(at(f, "A"), at(f, "B"));
    const double xd = valueOf(f, "xd");
    EXPECT_DOUBLE_EQ(xd, std::floor(20 * c.factor * ab + 0.49) / 20);
    // The sentence quotes it with two decimals and a decimal comma.
    auto quoted = std::to_string(std::round(xd * 100) / 100);
    quoted = quoted.substr(0, quoted.find('.') + 3);
    quoted[quoted.find('.')] = ',';
    EXPECT_EQ(labelOf(f, "h01"), std::string(c.sentence) + "  ;  AB = " + quoted + " cm");
}

INSTANTIATE_TEST_SUITE_P(Figures, LengthReading,
                         ::testing::Values(LengthCase{3, 2.5, "par rapport à la droite (d)"},
                                           LengthCase{7, 1.5, "par rapport au point O"}));

TEST(Figure12, ImageLineOfDByOPassesAndCompletes) {
    auto f = loadFigure(12);
    send(f, "d' droite parallèle à d passant par O");
    EXPECT_NE(f.test("Teste égalité de d' et a17"), 0);
    send(f, "d' image de la droite d par la transformation sO");
    EXPECT_EQ(f.test("Teste égalité de d' et a17"), 0);

    send(f, "Dessins limités au cadre a03: d, d'");
    send(f, "   Objet dessinable a18, particularités: nom au-dessous, marque non dessinée");
    send(f, "Options interdites: 2,3,4,5,6");
    reload(f);
    EXPECT_EQ(f.test("Teste égalité de d' et a17"), 0);
    EXPECT_EQ(labelOf(f, "a18"), "(d')");
    const auto a18 = f.item("a18");
    ASSERT_TRUE(a18 && a18->defined);
    EXPECT_FALSE(a18->style.hidden);
    EXPECT_TRUE(f.item("d'")->clip.has_value());
    // The label of (d') sits on the image line, straight below or above the label of (d).
    EXPECT_EQ(f.test("Teste point a18 sur d'"), 0);
    EXPECT_NEAR(at(f, "a18").x, at(f, "a15").x, 1e-9);
}

TEST(Figure14, TangentAtMPassesBothTestsAndShowsItsMarks) {
    auto f = loadFigure(14);
    const std::vector<std::string> tests = {"Teste point M sur d",
                                            "Teste orthogonalité des droites (OM) et d"};
    // A line through M that is not perpendicular fails; so does a perpendicular that misses M.
    send(f, "d droite (Ma21)");
    EXPECT_EQ(f.test(tests[0]), 0);
    EXPECT_NE(f.test(tests[1]), 0);
    send(f, "d droite perpendiculaire à (OM) passant par a21");
    EXPECT_NE(f.test(tests[0]), 0);
    EXPECT_EQ(f.test(tests[1]), 0);
    send(f, "d droite (Ma19)");
    EXPECT_EQ(sumOfTests(f, tests), 0);

    send(f, "   Objet dessinable t, particularités: gris foncé");
    send(f, "   Objet dessinable a20, particularités: nom à droite, marque non dessinée");
    send(f, "A la place de a20, afficher: (d)");
    send(f, "Options interdites: 2,3,4,5,6");
    reload(f);
    EXPECT_EQ(sumOfTests(f, tests), 0);
    EXPECT_FALSE(f.item("t")->style.hidden);
    EXPECT_FALSE(f.item("a20")->style.hidden);
    EXPECT_EQ(labelOf(f, "a20"), "(d)");
    // The label stays 0.3 beyond d, on the side of M away from O.
    EXPECT_NEAR(distance(at(f, "a20"), at(f, "a19")), 0.3, 1e-9);
}

TEST(Figure14, RightAngleMarkIsASquareOfSide015AtM) {
    auto f = loadFigure(14);
    const auto m = at(f, "M");
    const auto a16 = at(f, "a16");
    const auto a17 = at(f, "a17");
    const auto a18 = at(f, "a18");
    // M, a16, a17, a18 go round a square of side 0.15 whose side [Ma16] lies along [MO).
    EXPECT_NEAR(distance(m, a16), 0.15, 1e-9);
    EXPECT_NEAR(distance(a16, a17), 0.15, 1e-9);
    EXPECT_NEAR(distance(a17, a18), 0.15, 1e-9);
    EXPECT_NEAR(distance(m, a18), 0.15, 1e-9);
    EXPECT_NEAR(distance(m, a17), 0.15 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(distance(a16, at(f, "O")) + 0.15, distance(m, at(f, "O")), 1e-9);
}

struct ToolCase {
    int figure;
    const char* tool; // the one construction the script leaves the pupil
};

void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << "figure " << c.figure << ", tool " << c.tool;
}

class ConstructionTools : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ConstructionTools, OwnToolOpenUntilTheCompletionClosesEveryMenu) {
    const auto& c = GetParam();
    auto f = loadFigure(c.figure);
    EXPECT_FALSE(f.optionForbidden(c.tool));
    send(f, "Options interdites: 2,3,4,5,6");
    reload(f);
    for (const char* option : {c.tool, "2-1-9-2", "2-1-9-3", "2-2-1-3", "2-2-1-6", "5-1", "6"})
        EXPECT_TRUE(f.optionForbidden(option)) << option;
}

INSTANTIATE_TEST_SUITE_P(Figures, ConstructionTools,
                         ::testing::Values(ToolCase{3, "2-1-9-2"}, ToolCase{7, "2-1-9-3"},
                                           ToolCase{4, "2-1-9-2"}, ToolCase{8, "2-1-9-3"},
                                           ToolCase{12, "2-2-1-6"}, ToolCase{14, "2-2-1-3"}));

} // namespace
} // namespace talvinor::scripts::testing
