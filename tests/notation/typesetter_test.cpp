// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/proof_writer.h"
#include "notation/typesetter.h"
#include "recording_surface.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace talvinor::notation {
namespace {

using testing::RecordingSurface;

// At 12 pt the recording surface has characters 120 wide, lines h = 240 high, a blank b = 120,
// so a text starts at y = 0.3 × h = 72 and a subscript (10.5 pt) is 105 wide, lowered to 144.
// The long "=" moves by d = 0.72 × b = 86.4 on each side of its two copies.

enum class Panel { Instruction, Proof };

// One call to a panel's writer. The reprise reaches EcritRésumé alone: 0 clears the panel and
// starts at the top, -1 goes on from the pen, so "cd" written after "ab" has its "c" at 240.
struct Piece {
    QString text;
    std::int16_t reprise = 0;
};

struct Case {
    const char* name;
    Panel panel;
    // Written in order on one surface, with a single log for them all: one "cls" for two pieces
    // shows that the second did not clear the first.
    std::vector<Piece> pieces;
    // The right edge, in twips. What remains of a word is measured before each letter, and a word
    // ending exactly on the edge stays. With a width of 500, "abcdef" after "x " would end at 960,
    // so "a" goes down; "bcdef" would then end at 720 and goes down too; "cdef" would end at 600
    // and does the same; "def" ends at 480 and follows "c".
    float scaleWidth;
    double fontSize;
    // Every event in order: cls, size s, "text"@x,y (/s when not at the base size),
    // (x1,y1)-(x2,y2) for a stroke (g when light grey), then the final pen.
    const char* log;
};

// Seven significant digits hide the rounding of the surface's floats: 326.4 held as a float is
// about 326.399994 and still prints as "326.4", so the expected logs can be written with the plain
// decimal values.
QString number(double value) {
    return QString::number(value, 'g', 7);
}

// Flattens the events into one line, so that a missing, extra or misplaced event shows as a
// difference in a single string comparison.
QString logOf(const RecordingSurface& surface, double baseSize) {
    QStringList entries;
    for (const RecordingSurface::Event& event : surface.events) {
        if (std::holds_alternative<RecordingSurface::Cleared>(event)) {
            entries << QStringLiteral("cls");
        } else if (const auto* size = std::get_if<RecordingSurface::SizeChange>(&event)) {
            entries << QStringLiteral("size ") + number(size->size);
        } else if (const auto* print = std::get_if<RecordingSurface::Printed>(&event)) {
            QString entry = u'"' + print->text + QStringLiteral("\"@") + number(print->x) + u',' +
                            number(print->y);
            // An exact comparison is enough, since the surface hands back the very double it was
            // given. In "A_1B" at 12 pt the "1" is logged with "/10.5", and "B" has no suffix
            // because the size is restored before it is printed; it starts at 120 + 105 = 225.
            if (print->size != baseSize)
                entry += u'/' + number(print->size);
            entries << entry;
        } else if (const auto* stroke = std::get_if<RecordingSurface::Stroke>(&event)) {
            QString entry = u'(' + number(stroke->x1) + u',' + number(stroke->y1) +
                            QStringLiteral(")-(") + number(stroke->x2) + u',' + number(stroke->y2) +
                            u')';
            // The hat of an angle is drawn first as light grey copies 15 twips to either side,
            // then in the pen's colour over them. For "x^Oy" the vertex spans 120 to 240, so the
            // dark apex is at 180 and the grey ones at 195 and 165. Any stroke that is not grey
            // must have the default colour; a wrong one fails here, as the log has no mark for it.
            if (stroke->colour == platform::vbRgb(192, 192, 192))
                entry += u'g';
            else
                EXPECT_EQ(stroke->colour, RecordingSurface::defaultForeColour);
            entries << entry;
        }
    }
    // The pen is logged because it can move where nothing is printed: after "a>" the last stroke
    // reaches 300 but the pen stands at 420, and an empty text still leaves it at 0,72.
    entries << QStringLiteral("pen ") + number(surface.CurrentX()) + u',' +
                   number(surface.CurrentY());
    return entries.join(u' ');
}

// In "PH=PK" the "H" ends at 240, so the copies of "=" stand at 326.4 and 412.8 and "P" at 412.8 +
// 120 + 86.4 = 619.2. The sign thus takes 259.2 more than a plain character. The instruction
// leaves this out when it measures a word: "PH=PK" from 600 seems to end at 1200, is started, and
// is cut after the "=". The proof adds it once, giving 1459.2, so with a width of 1300 the word
// moves whole. With two signs, "A=B=C" passes at 1460 and is cut later.
const Case cases[] = {
    {"DecimalComma",
     Panel::Instruction,
     {{"3.45"}},
     6000,
     12,
     R"~(cls "3"@0,72 ","@120,72 "4"@240,72 "5"@360,72 pen 480,72)~"},
    {"FullStopBeforeLetterBlankOrEnd",
     Panel::Instruction,
     {{"a.b ."}},
     6000,
     12,
     R"~(cls "a"@0,72 "."@120,72 "b"@240,72 " "@360,72 "."@480,72 pen 600,72)~"},
    {"AngleHatOverTheVertex",
     Panel::Instruction,
     {{"x^Oy"}},
     6000,
     12,
     R"~(cls "x"@0,72 (195,12)-(45,92)g (195,12)-(345,92)g (165,12)-(15,92)g (165,12)-(315,92)g )~"
     R"~((180,12)-(30,92) (180,12)-(330,92) "O"@120,72 "y"@240,72 pen 360,72)~"},
    {"AngleHatLastHasNoWidth",
     Panel::Instruction,
     {{"A^"}},
     6000,
     12,
     R"~(cls "A"@0,72 (135,12)-(135,92)g (135,12)-(135,92)g (105,12)-(105,92)g )~"
     R"~((105,12)-(105,92)g (120,12)-(120,92) (120,12)-(120,92) pen 120,72)~"},
    {"Subscript",
     Panel::Instruction,
     {{"A_1B"}},
     6000,
     12,
     R"~(cls "A"@0,72 size 10.5 "1"@120,144/10.5 size 12 "B"@225,72 pen 345,72)~"},
    {"SubscriptAt10Points",
     Panel::Instruction,
     {{"A_1"}},
     6000,
     10,
     R"~(cls "A"@0,60 size 9 "1"@100,120/9 size 10 pen 190,60)~"},
    {"SubscriptAt8Points",
     Panel::Instruction,
     {{"A_1"}},
     6000,
     8.25,
     R"~(cls "A"@0,49.5 size 6.75 "1"@82.5,99/6.75 size 8.25 pen 150,49.5)~"},
    {"SubscriptMarkLastPrintsNothing",
     Panel::Instruction,
     {{"A_"}},
     6000,
     12,
     R"~(cls "A"@0,72 size 10.5 size 12 pen 120,72)~"},
    {"ParallelSign",
     Panel::Instruction,
     {{"(d')//(d)"}},
     6000,
     12,
     R"~(cls "("@0,72 "d"@120,72 "'"@240,72 ")"@360,72 "/"@600,72 "/"@666,72 "("@906,72 )~"
     R"~("d"@1026,72 ")"@1146,72 pen 1266,72)~"},
    {"SingleSlash",
     Panel::Instruction,
     {{"a/b"}},
     6000,
     12,
     R"~(cls "a"@0,72 "/"@120,72 "b"@240,72 pen 360,72)~"},
    {"DegreeSign",
     Panel::Instruction,
     {{"45°"}},
     6000,
     12,
     R"~(cls "4"@0,72 "5"@120,72 "°"@294,72 pen 414,72)~"},
    {"LongEquals",
     Panel::Instruction,
     {{"PH=PK"}},
     6000,
     12,
     R"~(cls "P"@0,72 "H"@120,72 "="@326.4,72 "="@412.8,72 "P"@619.2,72 "K"@739.2,72 )~"
     R"~(pen 859.2,72)~"},
    {"BlankAtTheEdgeIsNeverCarried",
     Panel::Instruction,
     {{"ab cd"}},
     250,
     12,
     R"~(cls "a"@0,72 "b"@120,72 " "@240,72 "c"@0,312 "d"@120,312 pen 240,312)~"},
    {"WordEndingAtTheEdgeStays",
     Panel::Instruction,
     {{"ab cd"}},
     600,
     12,
     R"~(cls "a"@0,72 "b"@120,72 " "@240,72 "c"@360,72 "d"@480,72 pen 600,72)~"},
    {"WordWiderThanPanelIsBroken",
     Panel::Instruction,
     {{"x abcdef"}},
     500,
     12,
     R"~(cls "x"@0,72 " "@120,72 "a"@0,312 "b"@0,552 "c"@0,792 "d"@120,792 "e"@240,792 )~"
     R"~("f"@360,792 pen 480,792)~"},
    {"InstructionCutsAfterLongEquals",
     Panel::Instruction,
     {{"Donc PH=PK"}},
     1300,
     12,
     R"~(cls "D"@0,72 "o"@120,72 "n"@240,72 "c"@360,72 " "@480,72 "P"@600,72 "H"@720,72 )~"
     R"~("="@926.4,72 "="@1012.8,72 "P"@0,312 "K"@120,312 pen 240,312)~"},
    {"ProofMovesWordWithEqualsWhole",
     Panel::Proof,
     {{"Donc PH=PK"}},
     1300,
     12,
     R"~(cls "D"@0,72 "o"@120,72 "n"@240,72 "c"@360,72 " "@480,72 "P"@0,312 "H"@120,312 )~"
     R"~("="@326.4,312 "="@412.8,312 "P"@619.2,312 "K"@739.2,312 pen 859.2,312)~"},
    {"ProofAllowanceIsStrict",
     Panel::Proof,
     {{"Donc A="}},
     1099.2f,
     12,
     R"~(cls "D"@0,72 "o"@120,72 "n"@240,72 "c"@360,72 " "@480,72 "A"@600,72 )~"
     R"~("="@806.4,72 "="@892.8,72 pen 1099.2,72)~"},
    {"ProofKeepsWordWithoutEquals",
     Panel::Proof,
     {{"Donc PHiPK"}},
     1300,
     12,
     R"~(cls "D"@0,72 "o"@120,72 "n"@240,72 "c"@360,72 " "@480,72 "P"@600,72 "H"@720,72 )~"
     R"~("i"@840,72 "P"@960,72 "K"@1080,72 pen 1200,72)~"},
    {"ProofAllowsForOneEqualsOnly",
     Panel::Proof,
     {{"Donc A=B=C"}},
     1460,
     12,
     R"~(cls "D"@0,72 "o"@120,72 "n"@240,72 "c"@360,72 " "@480,72 "A"@600,72 )~"
     R"~("="@806.4,72 "="@892.8,72 "B"@0,312 "="@206.4,312 "="@292.8,312 "C"@499.2,312 )~"
     R"~(pen 619.2,312)~"},
    {"CarriageReturnStartsALine",
     Panel::Instruction,
     {{"ab\rcd"}},
     6000,
     12,
     R"~(cls "a"@0,72 "b"@120,72 "c"@0,312 "d"@120,312 pen 240,312)~"},
    {"RepriseContinuesOnTheSameLine",
     Panel::Proof,
     {{"ab", 0}, {"cd", -1}},
     6000,
     12,
     R"~(cls "a"@0,72 "b"@120,72 "c"@240,72 "d"@360,72 pen 480,72)~"},
    {"RepriseAfterCarriageReturn",
     Panel::Proof,
     {{"ab\r", 0}, {"cd", -1}},
     6000,
     12,
     R"~(cls "a"@0,72 "b"@120,72 "c"@0,312 "d"@120,312 pen 240,312)~"},
    {"GreaterOrEqualIsThreeStrokes",
     Panel::Proof,
     {{"a>=b"}},
     6000,
     12,
     R"~(cls "a"@0,72 (180,132)-(300,192) (300,192)-(180,252) (180,292)-(300,232) )~"
     R"~("b"@420,72 pen 540,72)~"},
    {"GreaterAloneAtTheEndIsTwoStrokes",
     Panel::Proof,
     {{"a>"}},
     6000,
     12,
     R"~(cls "a"@0,72 (180,132)-(300,192) (300,192)-(180,252) pen 420,72)~"},
    {"GreaterIsAGlyphInTheInstruction",
     Panel::Instruction,
     {{"a>b"}},
     6000,
     12,
     R"~(cls "a"@0,72 ">"@120,72 "b"@240,72 pen 360,72)~"},
    {"EmptyInstructionClears", Panel::Instruction, {{""}}, 6000, 12, "cls pen 0,72"},
    {"EmptyProofWithRepriseZeroClears", Panel::Proof, {{"", 0}}, 6000, 12, "cls pen 0,72"},
};

// GoogleTest finds this overload through the namespace of Case, so it must stay beside the type;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class TypesetterTest : public ::testing::TestWithParam<Case> {};

TEST_P(TypesetterTest, PrintsStrokesAndPen) {
    const Case& c = GetParam();
    // One surface serves all the pieces, since a reprise of -1 relies on the pen and line left by
    // the piece before.
    RecordingSurface surface(c.scaleWidth, c.fontSize);
    for (const Piece& piece : c.pieces) {
        if (c.panel == Panel::Instruction)
            EcritConsigne(surface, piece.text);
        else
            EcritRésumé(surface, piece.text, piece.reprise);
        EXPECT_FALSE(surface.AutoRedraw());
        // Checked after each piece, not just at the end: a size left at a subscript's value would
        // become the base size of the next piece.
        EXPECT_EQ(surface.FontSize(), c.fontSize);
    }
    // The left side is a std::string, so this compares the characters and not the pointers; both
    // sides are UTF-8, which matters for the degree sign.
    EXPECT_EQ(logOf(surface, c.fontSize).toStdString(), c.log);
}

// The case names become part of the test names, so they must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Markup, TypesetterTest, ::testing::ValuesIn(cases),
                         [](const auto& test) { return std::string(test.param.name); });

// Mark-up at the ends of a text or against other mark-up: both panels finish with the base size,
// AutoRedraw off and a pen at a finite place inside the left margin.
TEST(TypesetterEdges, OddMarkupLeavesThePanelSound) {
    const QString texts[] = {
        "_",  "^",  "/",  ".",   "=",   ">",    ">=",  "//", "_^", "^_",     "__x",         "^^",
        "/_", "_/", "\r", "_\r", "^\r", "\r\r", "=>=", " ",  "  ", "\u00A0", "a\u00A0\r b",
    };
    for (const QString& text : texts) {
        for (const bool proof : {false, true}) {
            // Two and a half characters wide, so that line breaking is met as well: a long "="
            // alone takes 379.2.
            RecordingSurface surface(300, 12);
            if (proof)
                EcritRésumé(surface, text, 0);
            else
                EcritConsigne(surface, text);
            EXPECT_EQ(surface.FontSize(), 12.0) << text.toStdString();
            EXPECT_FALSE(surface.AutoRedraw());
            // Zero is allowed across, because a carriage return puts the pen back at the left
            // margin. Down the panel it is not, as the first line already starts at 72. The finite
            // check is needed beside the comparison, which infinity would pass.
            EXPECT_TRUE(std::isfinite(surface.CurrentX()) && surface.CurrentX() >= 0.0f);
            EXPECT_TRUE(std::isfinite(surface.CurrentY()) && surface.CurrentY() > 0.0f);
        }
    }
}

} // namespace
} // namespace talvinor::notation
