// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction_fixture.h"
#include "figures/tools/name_dialog.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvinor::figures {
namespace {

using testing_support::ToolBench;

// The figure is part of the case because a name is judged against the objects that figure already
// holds: "d" is refused in figure 3, where it is the axis, yet figure 14 takes it for the line its
// tool builds.
struct HostileName {
    const char* title;
    int figure;
    QString name;
};

// GoogleTest finds this overload through the argument's namespace, so a failing case shows its
// title instead of raw bytes or a thousand-character name.
void PrintTo(const HostileName& c, std::ostream* os) {
    *os << c.title;
}

// The construction each figure offers, to give it a name.
struct Offered {
    // Menu chain of the tool, in the form FigureMenu::trigger takes.
    const char* chain;
    // Objects in the order the tool's steps ask for them; the name is asked for after the last
    // one.
    std::vector<std::string> clicks;
};

// The default serves figure 3. A case added for another figure gets the same tool and needs a
// point A and a line d there, otherwise trigger or click fails before the name is tried.
Offered offeredIn(int figure) {
    switch (figure) {
    case 7:
        return {"2-1-9-3", {"A", "O"}};
    case 12:
        return {"2-2-1-6", {"d"}};
    case 14:
        return {"2-2-1-3", {"[OM]", "M"}};
    default:
        return {"2-1-9-2", {"A", "d"}};
    }
}

class HostileNames : public testing::TestWithParam<HostileName> {};

// Each bad name is refused with a French reason, the tool ends and the figure's text is the
// same as before, whether the name comes through the dialog or another road.
TEST_P(HostileNames, AreRefusedAndChangeNothing) {
    const HostileName& c = GetParam();
    ToolBench bench(c.figure);
    ASSERT_TRUE(bench) << "figure " << c.figure << " did not load";
    const geometry::Figure& figure = bench.control->modeHost().figure();
    // This reason is the reference for the rest of the test: the dialog alone, the dialog inside
    // the tool and the tool's own message must all give the same text.
    const auto why = nameRefusal(figure, normalisedName(c.name));
    ASSERT_TRUE(why.has_value());
    EXPECT_FALSE(why->isEmpty());

    NameDialog dialog(figure, QStringLiteral("Nom :"), QStringLiteral("A'"));
    dialog.field().setText(c.name);
    EXPECT_FALSE(dialog.tryAccept());
    EXPECT_EQ(dialog.refusal(), *why);
    // The dialog is never executed, so its result stays at QDialog's initial Rejected value unless
    // tryAccept accepts it.
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    const std::string before = bench.text();
    const auto pupilBefore = bench.runner->pupilObjects();
    const Offered offer = offeredIn(c.figure);
    ASSERT_TRUE(bench.menu->trigger(offer.chain));
    // The name has to be queued before the last click, since an empty queue counts as a cancel.
    // The bench types it into a real dialog, keeps the refusal in lastRefusal and still returns
    // the name, so the runner's message below comes from the tool's own check. The "empty" case
    // queues an empty string, which is a name given and not a cancel.
    bench.names.push_back(c.name);
    for (const std::string& object : offer.clicks)
        ASSERT_TRUE(bench.click(object)) << object;
    EXPECT_FALSE(bench.tools->constructing());
    EXPECT_EQ(bench.lastRefusal, *why);
    EXPECT_EQ(bench.runner->message(), *why);
    EXPECT_EQ(bench.text(), before);
    EXPECT_EQ(bench.runner->pupilObjects(), pupilBefore);
    // The bench is new, so any undo step here could only come from the refused construction.
    EXPECT_FALSE(bench.history->canUndo());
}

INSTANTIATE_TEST_SUITE_P(
    Names, HostileNames,
    testing::Values(HostileName{"line break", 3, QStringLiteral("A'\nSegment [AB]")},
                    HostileName{"carriage return", 3, QStringLiteral("A'\rOptions interdites: 1")},
                    HostileName{"blank", 3, QStringLiteral("A ")},
                    HostileName{"inner blank", 3, QStringLiteral("A B")},
                    HostileName{"colon", 3, QStringLiteral("A:")},
                    HostileName{"comma", 3, QStringLiteral("A,B")},
                    HostileName{"hidden witness", 3, QStringLiteral("a'0")},
                    HostileName{"hidden number", 3, QStringLiteral("xd")},
                    HostileName{"the axis", 3, QStringLiteral("d")},
                    HostileName{"a given point", 7, QStringLiteral("O")},
                    HostileName{"hidden image line", 12, QStringLiteral("a17")},
                    HostileName{"the transformation", 12, QStringLiteral("sO")},
                    HostileName{"the right-angle mark", 14, QStringLiteral("t")},
                    HostileName{"the frame", 14, QStringLiteral("Roxy")},
                    HostileName{"empty", 3, QString()},
                    HostileName{"a thousand characters", 3, QString(1000, QLatin1Char('A'))},
                    HostileName{"a whole statement", 3,
                                QStringLiteral(u"A' image de A par la symétrie d'axe d")},
                    HostileName{"accented letter", 3, QStringLiteral(u"é")},
                    HostileName{"digit first", 3, QStringLiteral("1A")},
                    HostileName{"reserved word", 3, QStringLiteral("vec")},
                    HostileName{"notation", 3, QStringLiteral("[AB]")},
                    HostileName{"two names written together", 3, QStringLiteral("AB")},
                    HostileName{"no-break space", 3, QStringLiteral(u"A\u00A0")}));

// The existing names of a figure where nothing can be built are refused too.
TEST(NameCheck, RefusesTheNumbersOfSnappingFigures) {
    ToolBench bench(1);
    ASSERT_TRUE(bench) << "figure 1 did not load";
    for (const char* name : {"tst", "B2", "h'00", "A'"})
        EXPECT_TRUE(nameRefusal(bench.control->modeHost().figure(), QString::fromUtf8(name)))
            << name;
}

// Letters, digits and primes make a name, and the typographic apostrophe stands for a prime.
TEST(NameCheck, AcceptsWhatAPupilWouldType) {
    ToolBench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    const geometry::Figure& figure = bench.control->modeHost().figure();
    // "a'1" passes although "a'0" is refused in this same figure: a name is refused for being
    // taken, not for its shape.
    for (const char* name : {"A'", "B''", "d1", "Z", "a'1"})
        EXPECT_FALSE(nameRefusal(figure, QString::fromUtf8(name))) << name;
    EXPECT_EQ(nameRefusal(figure, QStringLiteral("AB")),
              QStringLiteral(u"Le nom «\u00A0AB\u00A0» se lirait comme deux noms de la figure "
                             u"écrits ensemble."));
    EXPECT_EQ(normalisedName(QStringLiteral(u"A\u2019")), QStringLiteral("A'"));

    NameDialog dialog(figure, QStringLiteral("Nom :"), QStringLiteral("A'"));
    dialog.field().setText(QStringLiteral("A:"));
    EXPECT_FALSE(dialog.tryAccept());
    // The same dialog takes a second try after a refusal, and acceptedName gives the normalised
    // form, with a plain prime in place of U+2019.
    dialog.field().setText(QStringLiteral(u"A\u2019"));
    EXPECT_TRUE(dialog.tryAccept());
    EXPECT_EQ(dialog.acceptedName(), "A'");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Cancelling the dialog leaves the figure as it was.
TEST(NameCheck, CancellingTheNameBuildsNothing) {
    ToolBench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    const std::string before = bench.text();
    ASSERT_TRUE(bench.menu->trigger("2-1-9-2"));
    ASSERT_TRUE(bench.click("A"));
    ASSERT_TRUE(bench.click("d")); // no name queued: the pupil cancels
    EXPECT_FALSE(bench.tools->constructing());
    EXPECT_EQ(bench.text(), before);
    // An empty message tells a cancel from a refused name, which leaves its reason there.
    EXPECT_TRUE(bench.runner->message().isEmpty());
}

} // namespace
} // namespace talvinor::figures
