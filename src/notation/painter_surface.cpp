// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/painter_surface.h"

#include "notation/unshaped_font.h"
#include "platform/fonts.h"
#include "platform/vb_color.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <utility>

namespace talvinor::notation {

namespace {
// Draws text and strokes through a QPainter from positions in twips, or only measures when there
// is no painter. One factor, scale_, turns twips into device units for drawing and is divided out
// again when measuring. applyFont keeps font_ and metrics_ in step, and lineWidth and
// drawCharacters add up the same character advances from metrics_, so text ends where it was
// measured to end. Painter and device are held by pointer and must outlive their use here.
constexpr double twipsPerInch = 1440.0;
// A stroke of one pixel on paper is as wide as one on a screen of 96 dots per inch.
constexpr double twipsPerDrawPixel = 15.0;
constexpr double startFontSize = 12.0;

double deviceDpi(const QPaintDevice* device) {
    // A missing device, or one that reports no resolution, counts as 96 dots per inch, which keeps
    // scale_ above zero for the divisions in lineWidth and lineHeight.
    return device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
}
} // namespace

PainterSurface::PainterSurface(QPainter& painter, QPointF topLeft, float widthTwips,
                               float heightTwips, const QString& fontName)
    : painter_(&painter), device_(painter.device()), topLeft_(topLeft), width_(widthTwips),
      height_(heightTwips), scale_(deviceDpi(device_) / twipsPerInch),
      font_(platform::vbFont(fontName, startFontSize)), metrics_(font_, device_) {
    // QFontMetricsF has no default constructor, so the list builds it from the plain font; this
    // call then replaces both font and metrics with the unshaped ones.
    applyFont(font_);
}

PainterSurface::PainterSurface(QPaintDevice& device, float widthTwips, float heightTwips,
                               const QString& fontName)
    : painter_(nullptr), device_(&device), width_(widthTwips), height_(heightTwips),
      scale_(deviceDpi(device_) / twipsPerInch), font_(platform::vbFont(fontName, startFontSize)),
      metrics_(font_, device_) {
    applyFont(font_);
}

void PainterSurface::setFontSize(double points) {
    // Written as a negation so that NaN is turned away as well.
    if (!(points > 0.0))
        return;
    QFont font = font_;
    font.setPointSizeF(points);
    applyFont(font);
}

void PainterSurface::applyFont(QFont font) {
    font_ = unshapedFont(std::move(font));
    metrics_ = QFontMetricsF(font_, device_);
}

float PainterSurface::lineWidth(QStringView line) const {
    double units = 0.0;
    for (const QChar character : line)
        units += metrics_.horizontalAdvance(character);
    return static_cast<float>(units / scale_);
}

float PainterSurface::lineHeight() const {
    return static_cast<float>(metrics_.height() / scale_);
}

QPointF PainterSurface::toDevice(float x, float y) const {
    return topLeft_ + QPointF(x * scale_, y * scale_);
}

template <typename Draw>
void PainterSurface::drawCharacters(float x, float y, QStringView line, Draw draw) {
    if (!painter_)
        return;
    painter_->save();
    painter_->setFont(font_);
    painter_->setPen(platform::toQColor(foreColor_));
    // y is the top of the line, while the painter places text by its baseline, hence the ascent.
    QPointF at = toDevice(x, y) + QPointF(0.0, metrics_.ascent());
    for (const QChar character : line) {
        draw(at, QString(character));
        at.rx() += metrics_.horizontalAdvance(character);
    }
    painter_->restore();
}

void PainterSurface::drawText(float x, float y, QStringView line) {
    drawCharacters(x, y, line, [this](QPointF at, const QString& character) {
        painter_->drawText(at, character);
    });
}

void PainterSurface::drawOutline(float x, float y, QStringView line) {
    drawCharacters(x, y, line, [this](QPointF at, const QString& character) {
        // A path takes the font's size at the device's resolution only from a font made for it.
        QPainterPath outline;
        outline.addText(at, QFont(font_, device_), character);
        // drawCharacters has already set the pen to the fore colour, and the fill takes it from
        // there.
        painter_->fillPath(outline, painter_->pen().color());
    });
}

void PainterSurface::drawStroke(float x1, float y1, float x2, float y2, VbColor colour) {
    if (!painter_)
        return;
    painter_->save();
    QPen pen(platform::toQColor(colour));
    // At 600 dots per inch a draw width of 1 becomes 15 * 600 / 1440 = 6.25 device units.
    pen.setWidthF(drawWidth_ * twipsPerDrawPixel * scale_);
    pen.setCapStyle(Qt::RoundCap);
    painter_->setPen(pen);
    painter_->drawLine(toDevice(x1, y1), toDevice(x2, y2));
    painter_->restore();
}

void PainterSurface::clearImage() {
    if (!painter_)
        return;
    painter_->fillRect(QRectF(topLeft_, QSizeF(width_ * scale_, height_ * scale_)),
                       platform::toQColor(backColor_));
}

} // namespace talvinor::notation
