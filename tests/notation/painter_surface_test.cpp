// SPDX-License-Identifier: GPL-3.0-or-later
// The typesetters on a surface painted straight onto a device (a page): the text wraps inside the
// panel's width because it is printed exactly as it is measured, at the device's resolution.
#include "notation/painter_surface.h"
#include "notation/proof_writer.h"
#include "notation/typesetter.h"

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>

namespace talvinor::notation {
namespace {

// A page of 300 dots per inch, white, with the panel's place and size.
struct Page {
    static constexpr int dpi = 300;
    QImage image{1800, 900, QImage::Format_RGB32};
    Page() {
        image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
        image.fill(Qt::white);
    }
    // Whether any dot from column x rightwards holds ink.
    bool inkRightOf(int x) const {
        for (int row = 0; row < image.height(); ++row)
            for (int col = x; col < image.width(); ++col)
                if (image.pixelColor(col, row) != QColor(Qt::white))
                    return true;
        return false;
    }
    // The dots that hold ink.
    QRect inked() const {
        QRect box;
        for (int row = 0; row < image.height(); ++row)
            for (int col = 0; col < image.width(); ++col)
                if (image.pixelColor(col, row) != QColor(Qt::white))
                    box |= QRect(col, row, 1, 1);
        return box;
    }
    // How many rows between from and to hold ink.
    int inkedRows(int from, int to) const {
        int rows = 0;
        for (int row = from; row < to; ++row) {
            for (int col = 0; col < image.width(); ++col) {
                if (image.pixelColor(col, row) != QColor(Qt::white)) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    }
};

TEST(PainterSurface, WrapsInsideItsWidthAtTheDevicesResolution) {
    Page page;
    QPainter painter(&page.image);
    const QPointF corner(60.0, 40.0);
    const float width = 4800.0f; // twips: 1000 dots at 300 dpi
    PainterSurface panel(painter, corner, width, 3000.0f, QStringLiteral("Comic Sans MS"));
    EXPECT_DOUBLE_EQ(panel.scale(), 300.0 / 1440.0);
    panel.setFontSize(12.0);
    panel.setForeColor(0x00800000u);
    panel.setBackColor(0x00FFFFFFu);
    // A line of 12 points is about a sixth of an inch high.
    const float line = panel.TextHeight(QStringLiteral("|"));
    EXPECT_GT(line, 220.0f);
    EXPECT_LT(line, 420.0f);

    EcritConsigne(panel, QStringLiteral("On sait que P est un point de la bissectrice de l'angle "
                                        "x^Oy et que PH=PK, donc le cercle est tangent."));
    EcritRésumé(panel, QStringLiteral("Donc (d')//(d)"), -1);
    painter.end();

    const int right = static_cast<int>(corner.x() + width * panel.scale());
    EXPECT_FALSE(page.inkRightOf(right + 2));
    EXPECT_TRUE(page.inkRightOf(right - 200));
    // Wrapped over at least two lines: ink both in the first line and in the second.
    const int lineDots = static_cast<int>(line * panel.scale());
    const int top = static_cast<int>(corner.y());
    EXPECT_GT(page.inkedRows(top, top + lineDots + lineDots / 3), 0);
    EXPECT_GT(page.inkedRows(top + lineDots + lineDots / 3, top + 3 * lineDots), 0);
}

// The second copy of a long "=" is printed as the outline of its letters: the same sign, at the
// same place and size as a printed one, and the pen moves as after a print.
TEST(PainterSurface, AnOutlineCoversWhatAPrintCovers) {
    QRect boxes[2];
    float pens[2] = {};
    for (const bool outline : {false, true}) {
        Page page;
        QPainter painter(&page.image);
        PainterSurface panel(painter, QPointF(60.0, 40.0), 4800.0f, 3000.0f,
                             QStringLiteral("Comic Sans MS"));
        panel.setFontSize(24.0);
        if (outline)
            panel.PrintOutline(QStringLiteral("="));
        else
            panel.Print(QStringLiteral("="));
        painter.end();
        boxes[outline] = page.inked();
        pens[outline] = panel.CurrentX();
    }
    ASSERT_FALSE(boxes[0].isEmpty());
    EXPECT_EQ(pens[0], pens[1]);
    EXPECT_LE(std::abs(boxes[1].left() - boxes[0].left()), 1);
    EXPECT_LE(std::abs(boxes[1].top() - boxes[0].top()), 1);
    EXPECT_LE(std::abs(boxes[1].right() - boxes[0].right()), 1);
    EXPECT_LE(std::abs(boxes[1].bottom() - boxes[0].bottom()), 1);
}

// A surface that only measures sets a text where one that draws on the same device sets it, so
// the room a text takes is known before it is drawn; it draws nothing.
TEST(PainterSurface, OneThatMeasuresEndsWhereOneThatDrawsEnds) {
    const QString proof =
        QStringLiteral("Si un point appartient à la bissectrice d'un angle, alors "
                       "il est à égale distance des côtés de cet angle.\rDonc "
                       "PH=PK et le cercle de centre P est tangent à (Oy).");
    Page page;
    PainterSurface measuring(page.image, 4800.0f, 3000.0f, QStringLiteral("Comic Sans MS"));
    measuring.setFontSize(12.0);
    EcritRésumé(measuring, proof, 0);
    EXPECT_TRUE(page.inked().isEmpty());

    QPainter painter(&page.image);
    PainterSurface drawing(painter, QPointF(0.0, 0.0), 4800.0f, 3000.0f,
                           QStringLiteral("Comic Sans MS"));
    drawing.setFontSize(12.0);
    EcritRésumé(drawing, proof, 0);
    painter.end();
    EXPECT_GT(measuring.CurrentY(), 2.0f * measuring.TextHeight(QStringLiteral("|")));
    EXPECT_EQ(measuring.CurrentX(), drawing.CurrentX());
    EXPECT_EQ(measuring.CurrentY(), drawing.CurrentY());
}

} // namespace
} // namespace talvinor::notation
