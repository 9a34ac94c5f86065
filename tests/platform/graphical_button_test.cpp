// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphical_button.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QSet>
#include <gtest/gtest.h>

namespace talvinor::platform {
namespace {

// Paints GraphicalButton into an image without showing it and judges the result by its pixels: the
// size and place of the title signs, their sharp edges, and the back and caption colours. The
// tests set up a button, pass it to render, and scan the image inside a margin of two pixels that
// leaves out the bevel. The last two tests need no picture and check the font size and the focus
// policy.
constexpr VbColor grey = 0x00E0E0E0u;
constexpr VbColor black = 0x00000000u;

QImage render(GraphicalButton& button) {
    QImage image(button.size(), QImage::Format_RGB32);
    button.render(&image);
    return image;
}

// The bounding box of the pixels that are neither the back colour nor the bevel.
QRect inkBox(const QImage& image) {
    // Starts as a null rectangle, which a union ignores, so the first dark pixel sets the box;
    // with no ink it stays empty. The back colour has a grey level of 224 and black 0, so a
    // smoothed pixel halfway between, at 112, is not counted.
    QRect box;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (qGray(image.pixel(x, y)) < 100)
                box |= QRect(x, y, 1, 1);
    return box;
}

class SignTest : public testing::TestWithParam<const char*> {};

TEST_P(SignTest, GrowsWithFontSizeAndStaysCentred) {
    GraphicalButton button;
    button.resize(120, 120);
    button.setBackColor(grey);
    button.setForeColor(black);
    button.setSymbolMode(true);
    button.setCaption(QString::fromLatin1(GetParam()));
    QRect previous;
    for (double size : {7.2, 8.25, 16.5, 33.0, 66.0}) {
        button.setFontSize(size);
        const QRect box = inkBox(render(button));
        // Stops the test here, since an empty box kept as the previous one would skip the next
        // comparison of widths.
        ASSERT_FALSE(box.isEmpty()) << size;
        EXPECT_NEAR(box.center().x(), 60, 2) << size;
        if (!previous.isEmpty()) {
            // Strictly wider at each step, so even the small one from 7.2 to 8.25 must add at
            // least a pixel.
            EXPECT_GT(box.width(), previous.width()) << size;
        }
        previous = box;
    }
}

INSTANTIATE_TEST_SUITE_P(TitleSigns, SignTest, testing::Values("0", "1", "2", "r"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             return std::string("caption_") + param.param;
                         });

// The straight signs are snapped to whole pixels: no smoothed edge at any size.
TEST(GraphicalButton, StraightSignsUseOnlyTheirTwoColours) {
    for (const char* caption : {"0", "1", "2"}) {
        GraphicalButton button;
        button.resize(40, 40);
        button.setBackColor(grey);
        button.setForeColor(black);
        button.setSymbolMode(true);
        button.setCaption(QString::fromLatin1(caption));
        for (double size : {7.2, 10.8, 19.35}) {
            button.setFontSize(size);
            const QImage image = render(button);
            QSet<QRgb> inside;
            for (int y = 2; y < image.height() - 2; ++y)
                for (int x = 2; x < image.width() - 2; ++x)
                    inside.insert(image.pixel(x, y) & 0xFFFFFFu);
            // Equality asks for both colours: a blended edge pixel adds a third and fails, and so
            // does a sign that was not drawn.
            EXPECT_EQ(inside, (QSet<QRgb>{0xE0E0E0u, 0x000000u})) << caption << " " << size;
        }
    }
}

TEST(GraphicalButton, PaintsItsBackColour) {
    GraphicalButton button;
    button.resize(60, 30);
    button.setBackColor(0x00FFCCC8u);
    button.setCaption(QString());
    const QImage image = render(button);
    // A VbColor holds blue in its high byte and QRgb holds red there, so 0xFFCCC8 comes back as
    // 0xC8CCFF. The caption is empty, so the middle pixel is plain face.
    EXPECT_EQ(image.pixel(30, 15) & 0xFFFFFFu, 0xC8CCFFu);
}

// Left to its design colour, the caption is drawn in the system's button text colour.
TEST(GraphicalButton, DefaultCaptionColourIsTheButtonText) {
    GraphicalButton button;
    button.resize(60, 40);
    button.setSymbolMode(true);
    button.setCaption(QStringLiteral("1"));
    button.setFontSize(20.0);
    const QImage image = render(button);
    // The alpha byte is masked off on both sides, leaving just the colour to compare.
    const QRgb text = QGuiApplication::palette().color(QPalette::ButtonText).rgb() & 0xFFFFFFu;
    bool found = false;
    for (int y = 2; y < image.height() - 2 && !found; ++y)
        for (int x = 2; x < image.width() - 2 && !found; ++x)
            found = (image.pixel(x, y) & 0xFFFFFFu) == text;
    EXPECT_TRUE(found);
}

TEST(GraphicalButton, IgnoresFontSizesThatAreNotPositive) {
    GraphicalButton button;
    button.setFontSize(9.0);
    button.setFontSize(0.0);
    button.setFontSize(-3.0);
    EXPECT_DOUBLE_EQ(button.FontSize(), 9.0);
}

TEST(GraphicalButton, ClickDoesNotTakeTheFocus) {
    GraphicalButton button;
    // Qt::StrongFocus and Qt::WheelFocus include this bit too, so neither would pass. The policy
    // is read directly because click() sends no mouse event and could not show a change of focus.
    EXPECT_FALSE(button.focusPolicy() & Qt::ClickFocus);
    int clicks = 0;
    QObject::connect(&button, &GraphicalButton::clicked, [&] { ++clicks; });
    button.click();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace talvinor::platform
