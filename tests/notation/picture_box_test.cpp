#include "notation/picture_box.h"
#include "notation/proof_writer.h"
#include "platform/twips.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace talvinor::notation {
namespace {

constexpr VbColor paper = 0xF0FBFF;
constexpr VbColor ink = 0x800000;
constexpr float twipsPerPixel = 15.0f;

class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTwipsPerPixelForTests(twipsPerPixel);
        box.setBackColor(paper);
        box.setForeColor(ink);
        box.setFontSize(12.0);
        box.Move(0, 0, 6375, 990);
    }
    void TearDown() override { platform::setTwipsPerPixelForTests(0.0); }

    // Pixels of the shown box (as its paint event draws it) inside a rectangle given in twips
    // that differ from the back colour.
    int inkedPixels(float left, float top, float right, float bottom) {
        const QImage shown = box.grab().toImage();
        const QColor background = platform::toQColor(paper);
        int count = 0;
        for (int y = static_cast<int>(top / twipsPerPixel);
             y < static_cast<int>(bottom / twipsPerPixel); ++y)
            for (int x = static_cast<int>(left / twipsPerPixel);
                 x < static_cast<int>(right / twipsPerPixel); ++x)
                if (x < shown.width() && y < shown.height() && shown.pixelColor(x, y) != background)
                    ++count;
        return count;
    }

    PictureBox box;
};

TEST_F(PictureBoxTest, TwoWritesWithoutClsBothSurviveHideAndShow) {
    box.show();
    EcritRésumé(box, QStringLiteral("Si deux points\r"), 0);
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

} // namespace
} // namespace talvinor::notation
