// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notation/surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace talvinor::notation {

// A surface drawn straight onto a painter's device (a printed page, a PDF): a rectangle of that
// device, placed in the device's units and measured in twips of the device's own resolution.
// Text and strokes go onto the device as they are, never through an image. Measuring and printing
// use one font on that device without kerning or shaping, so a text is printed exactly as wide as
// it measures, as on the screen's picture boxes.
class PainterSurface : public Surface {
public:
    // The drawing area: its top-left corner in device units, its size in twips.
    PainterSurface(QPainter& painter, QPointF topLeft, float widthTwips, float heightTwips,
                   const QString& fontName);
    // An area that measures as one on that device does and draws nothing: where a text set on it
    // ends tells how much room it takes before it is drawn.
    PainterSurface(QPaintDevice& device, float widthTwips, float heightTwips,
                   const QString& fontName);

    bool AutoRedraw() const override { return autoRedraw_; }
    void setAutoRedraw(bool on) override { autoRedraw_ = on; }
    double FontSize() const override { return font_.pointSizeF(); }
    // A size that is not a positive number of points is ignored and the font stays as it was.
    void setFontSize(double points) override;
    float ScaleWidth() const override { return width_; }
    float ScaleHeight() const override { return height_; }
    int DrawWidth() const override { return drawWidth_; }
    void setDrawWidth(int pixels) override { drawWidth_ = pixels > 0 ? pixels : 1; }
    VbColor ForeColor() const override { return foreColor_; }
    void setForeColor(VbColor colour) override { foreColor_ = colour; }
    VbColor BackColor() const override { return backColor_; }
    void setBackColor(VbColor colour) override { backColor_ = colour; }

    // Device units per twip.
    double scale() const { return scale_; }

protected:
    float lineWidth(QStringView line) const override;
    float lineHeight() const override;
    void drawText(float x, float y, QStringView line) override;
    void drawOutline(float x, float y, QStringView line) override;
    void drawStroke(float x1, float y1, float x2, float y2, VbColor colour) override;
    void clearImage() override;

private:
    QPointF toDevice(float x, float y) const;
    void applyFont(QFont font);
    // Each character of the line where its measured width puts it, by one of the two ways.
    template <typename Draw>
    void drawCharacters(float x, float y, QStringView line, Draw draw);

    QPainter* painter_; // none when it only measures
    QPaintDevice* device_;
    QPointF topLeft_;
    float width_;
    float height_;
    double scale_;
    QFont font_;
    QFontMetricsF metrics_;
    bool autoRedraw_ = false;
    int drawWidth_ = 1;
    VbColor foreColor_ = 0;
    VbColor backColor_ = 0xFFFFFF;
};

} // namespace talvinor::notation
