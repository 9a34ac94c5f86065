// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/picture_box.h"
#include "notation/proof_writer.h"
#include "notation/typesetter.h"
#include "platform/twips.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace talvinor::notation {
namespace {

constexpr VbColor paper = 0xF0FBFF;
constexpr VbColor ink = 0x800000;
// There are 1440 twips to the inch, so 15 to the pixel means 96 pixels per inch.
constexpr float twipsPerPixel = 15.0f;

// The conversion cuts off the fraction: 1485 twips give 99, and 1499 also give 99.
int pixels(float twips) {
    return static_cast<int>(twips / twipsPerPixel);
}

class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.setBackColor(paper);
        box.setForeColor(ink);
        box.setFontSize(12.0);
        // At 15 twips per pixel the box is 425 by 66 pixels.
        box.Move(0, 0, 6375, 990);
    }

    // Pixels of the box as its paint event shows it, inside a rectangle given in twips, that
    // differ from the back colour.
    int inkedPixels(float left, float top, float right, float bottom) {
        // grab renders the widget even while it is hidden, so tests can count ink without calling
        // show first.
        const QImage shown = box.grab().toImage();
        const QColor background = platform::toQColor(paper);
        int count = 0;
        // The ranges are clamped to the image, so a rectangle may reach past the box. The right
        // and bottom edges are not counted.
        for (int y = std::max(0, pixels(top)); y < std::min(shown.height(), pixels(bottom)); ++y)
            for (int x = std::max(0, pixels(left)); x < std::min(shown.width(), pixels(right)); ++x)
                if (shown.pixelColor(x, y) != background)
                    ++count;
        return count;
    }
    int inkedPixels() { return inkedPixels(0, 0, box.ScaleWidth(), box.ScaleHeight()); }

    // AutoRedraw goes on before Cls so that the kept drawing is cleared too, and what follows is
    // kept. The pen is then at the origin.
    void startDrawing() {
        box.setAutoRedraw(true);
        box.Cls();
    }

    PictureBox box;
};

TEST_F(PictureBoxTest, TwoWritesWithoutClsBothSurviveHideAndShow) {
    box.show();
    EcritRésumé(box, QStringLiteral("Si deux points\r"), 0);
    // The "\r" has moved the pen down, so its height now is the top of the second line and divides
    // the two areas checked below.
    const float secondLineTop = box.CurrentY();
    EcritRésumé(box, QStringLiteral("alors"), -1);
    box.hide();
    box.show();
    const float lineHeight = box.TextHeight(QStringLiteral("|"));
    EXPECT_GT(inkedPixels(0, 0, box.TextWidth(QStringLiteral("Si deux points")), secondLineTop),
              20);
    EXPECT_GT(inkedPixels(0, secondLineTop, box.TextWidth(QStringLiteral("alors")),
                          secondLineTop + lineHeight),
              20);
}

TEST_F(PictureBoxTest, DrawingIntoAHiddenBoxIsShownLater) {
    startDrawing();
    box.Print(QStringLiteral("On sait que"));
    // Turning AutoRedraw off ends the keeping of new drawing but must not drop what was already
    // kept.
    box.setAutoRedraw(false);
    box.show();
    EXPECT_GT(inkedPixels(), 20);
}

TEST_F(PictureBoxTest, DrawingWithAutoRedrawOffIsNotKept) {
    box.show();
    box.setAutoRedraw(false);
    box.Print(QStringLiteral("provisoire"));
    EXPECT_GT(inkedPixels(), 20);
    // Hiding and showing makes the box paint itself again from what it kept, so a text that was
    // only on the surface is lost.
    box.hide();
    box.show();
    EXPECT_EQ(inkedPixels(), 0);
}

TEST_F(PictureBoxTest, StrokeWithoutStartContinuesFromThePen) {
    startDrawing();
    box.Line(150, 150, 1500, 150);
    // With a single point the stroke starts at the pen, here (1500,150), and leaves the pen at its
    // end.
    box.Line(1500, 750);
    EXPECT_EQ(box.CurrentX(), 1500.0f);
    EXPECT_EQ(box.CurrentY(), 750.0f);
    box.Print(QStringLiteral("M"));
    const float afterText = box.CurrentX();
    // The relative end is counted from the pen, which Print left at height 750: 750 + 150 = 900.
    box.Line(0, 150, LineEnd::Relative);
    EXPECT_EQ(box.CurrentX(), afterText);
    EXPECT_EQ(box.CurrentY(), 900.0f);
    // The second stroke runs down from where the first ended, the third down from the text's end.
    EXPECT_GT(inkedPixels(1485, 300, 1530, 720), 20);
    EXPECT_GT(inkedPixels(afterText - 15, 760, afterText + 30, 890), 5);
    // This area lies to the right of the second stroke and above the text, so ink in it would mean
    // a stroke began at the wrong place.
    EXPECT_EQ(inkedPixels(1600, 160, 2500, 700), 0);
}

TEST_F(PictureBoxTest, StrokeTakesTheGivenColourOrTheForeColour) {
    startDrawing();
    box.Line(300, 300, 300, 900, LineEnd::Absolute, platform::vbRgb(255, 0, 0));
    box.Line(900, 300, 0, 600, LineEnd::Relative);
    const QImage shown = box.shownImage();
    // x = 300 twips is column 20, and the stroke covers rows 20 to 60, so row 40 is well inside
    // it. The second stroke is at column 900 / 15 = 60.
    EXPECT_EQ(shown.pixelColor(20, 40), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(60, 40), platform::toQColor(ink));
}

TEST_F(PictureBoxTest, PrintingAdvancesExactlyByTheMeasuredWidth) {
    startDrawing();
    for (const QString& text : {QStringLiteral("Déplace le point B"), QStringLiteral("W"),
                                QStringLiteral("ce\u00A0point,")}) {
        // With the pen back at 0, its place after the print equals the printed width itself and
        // can be compared with TextWidth directly.
        box.setCurrentX(0);
        const float before = box.CurrentY();
        box.Print(text);
        EXPECT_EQ(box.CurrentX(), box.TextWidth(text)) << text.toStdString();
        EXPECT_EQ(box.CurrentY(), before);
    }
}

TEST_F(PictureBoxTest, InkStaysWithinTheMeasuredWidth) {
    startDrawing();
    const QString text = QStringLiteral("Déplace le point M");
    box.Print(text);
    const float width = box.TextWidth(text);
    // The last 300 twips must hold ink, so the measure is not too wide; beyond it, two pixels are
    // allowed before any ink counts as an overrun.
    EXPECT_GT(inkedPixels(width - 300, 0, width, 990), 5);
    EXPECT_EQ(inkedPixels(width + 30, 0, 6375, 990), 0);
}

TEST_F(PictureBoxTest, PrintsAddUpWithoutPaintingTheirBackground) {
    startDrawing();
    box.Print(QStringLiteral("l"));
    const int alone = inkedPixels();
    box.setCurrentX(0);
    box.setCurrentY(0);
    // The second sign goes over the first. If a print filled its background, it could wipe out
    // part of the "l" and the count might not grow.
    box.Print(QStringLiteral("-"));
    EXPECT_GT(inkedPixels(), alone);
}

TEST_F(PictureBoxTest, CarriageReturnSeparatesLines) {
    const QString wide = QStringLiteral("abcdef");
    const QString text = QStringLiteral("ab\r") + wide + QStringLiteral("\rcd");
    // The width of a text with several lines is that of its widest line, and the height counts all
    // of them.
    EXPECT_EQ(box.TextWidth(text), box.TextWidth(wide));
    EXPECT_EQ(box.TextHeight(text), 3 * box.TextHeight(QStringLiteral("a")));
    startDrawing();
    box.Print(text);
    EXPECT_EQ(box.CurrentX(), box.TextWidth(QStringLiteral("cd")));
    // Print adds no line end of its own: after three lines the pen is at the top of the third, two
    // heights down.
    EXPECT_EQ(box.CurrentY(), 2 * box.TextHeight(QStringLiteral("|")));
}

TEST_F(PictureBoxTest, NewLineGoesToTheMarginOneLineDown) {
    startDrawing();
    box.setCurrentX(700);
    box.setCurrentY(100);
    box.NewLine();
    EXPECT_EQ(box.CurrentX(), 0.0f);
    EXPECT_EQ(box.CurrentY(), 100.0f + box.TextHeight(QStringLiteral("|")));
}

TEST_F(PictureBoxTest, ClsClearsToTheBackColourAndPenToOrigin) {
    startDrawing();
    box.Print(QStringLiteral("texte"));
    box.Line(0, 0, 3000, 900);
    box.Cls();
    EXPECT_EQ(box.CurrentX(), 0.0f);
    EXPECT_EQ(box.CurrentY(), 0.0f);
    EXPECT_EQ(inkedPixels(), 0);
}

TEST_F(PictureBoxTest, FontSizeChangesMeasuring) {
    const float at12 = box.TextWidth(QStringLiteral("AAAA"));
    box.setFontSize(6.75);
    EXPECT_EQ(box.FontSize(), 6.75);
    EXPECT_LT(box.TextWidth(QStringLiteral("AAAA")), at12);
    EXPECT_LT(box.TextHeight(QStringLiteral("A")), box.TextHeight(QStringLiteral("A\rA")));
}

TEST_F(PictureBoxTest, SizeThatIsNotPositiveIsIgnored) {
    // NaN needs its own case, since a test such as size <= 0 is false for it and would let it
    // through.
    for (const double bad : {0.0, -3.0, std::nan("")}) {
        box.setFontSize(bad);
        EXPECT_EQ(box.FontSize(), 12.0);
    }
}

TEST_F(PictureBoxTest, InstructionShowsTheHatAboveItsLetters) {
    EcritConsigne(box, QStringLiteral("x^Oy"));
    const float h = box.TextHeight(QStringLiteral("|"));
    // The letters start 0.3 of a line down, which leaves room for the hat. The "^" takes no width
    // of its own, so the pen ends after "xOy".
    const float top = 0.3f * h;
    const float letters = box.TextWidth(QStringLiteral("xOy"));
    EXPECT_GT(inkedPixels(0, top - h / 4, letters, top), 10);
    EXPECT_EQ(box.CurrentX(), letters);
    EXPECT_FALSE(box.AutoRedraw());
}

TEST_F(PictureBoxTest, ResizeKeepsWhatFits) {
    startDrawing();
    box.Print(QStringLiteral("gardé"));
    // The text sits at the top left, so it fits in the smaller box and must survive both changes
    // of size.
    box.Move(0, 0, 3000, 600);
    EXPECT_GT(inkedPixels(), 20);
    box.Move(0, 0, 6375, 990);
    EXPECT_GT(inkedPixels(), 20);
}

// Cls at a new size: with AutoRedraw off it clears only the unkept drawing, and the kept one
// still follows the box; with AutoRedraw on it clears both.
TEST_F(PictureBoxTest, ClsAfterAResizeClearsWhatItClearsAtTheOldSize) {
    struct Case {
        bool autoRedraw;
        bool keptStays;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.autoRedraw);
        startDrawing();
        box.Print(QStringLiteral("gardé"));
        box.setAutoRedraw(false);
        // The unkept text starts at 500, below the kept line, so the split at 450 lets each be
        // checked on its own.
        box.setCurrentY(500);
        box.Print(QStringLiteral("pas gardé"));
        box.Move(0, 0, 5000, 900);
        box.setAutoRedraw(c.autoRedraw);
        box.Cls();
        EXPECT_EQ(inkedPixels(0, 0, 5000, 450) > 20, c.keptStays);
        EXPECT_EQ(inkedPixels(0, 450, 5000, 900), 0);
        // The old size is restored so that the second case starts from the same box as the first.
        box.Move(0, 0, 6375, 990);
    }
}

TEST_F(PictureBoxTest, ScaleSizeIsTheDrawingArea) {
    EXPECT_EQ(box.ScaleWidth(), 6375.0f);
    EXPECT_EQ(box.ScaleHeight(), 990.0f);
    box.setBorderStyle(1);
    // The border takes one pixel on each side, 30 twips in all, from the drawing area; Width still
    // gives the outer size.
    EXPECT_EQ(box.ScaleWidth(), 6375.0f - 2 * twipsPerPixel);
    EXPECT_EQ(box.ScaleHeight(), 990.0f - 2 * twipsPerPixel);
    EXPECT_EQ(box.Width(), 6375.0f);
}

TEST_F(PictureBoxTest, NewBackColourErases) {
    startDrawing();
    box.Print(QStringLiteral("effacé"));
    // The colour is the one already set, and the drawing must go all the same, so the setter may
    // not return early when the value is unchanged.
    box.setBackColor(paper);
    EXPECT_EQ(inkedPixels(), 0);
}

} // namespace
} // namespace talvinor::notation
