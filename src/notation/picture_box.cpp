// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/picture_box.h"

#include "notation/accessible_picture_box.h"
#include "notation/unshaped_font.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <utility>

namespace talvinor::notation {

namespace {
// Implements a drawing widget measured in twips that keeps its drawing in two images: a persistent
// one, used while autoRedraw_ is on, and otherwise a transparent transient one laid over it.
// Adjoining text collects in run_ until flushText draws it, and painter_ stays open on the target
// image between calls. A change of font, fore colour or target must therefore flush the run first,
// and the images may be replaced or read only after finishPainting. fitImagesToBox matches them to
// the box before use, and paintEvent stacks background, persistent image, transient image and
// border.
constexpr double metresPerInch = 0.0254;
constexpr double twipsPerInch = 1440.0;

// Fonts are sized in points against the screen's logical DPI, the one twips are counted from.
int dotsPerMetre() {
    // At 15 twips per pixel this is 1440 / 15 / 0.0254, about 3779.5, rounded to 3780.
    return static_cast<int>(std::lround(twipsPerInch / platform::twipsPerPixel() / metresPerInch));
}

double toPixels(float twips) {
    return static_cast<double>(twips) / platform::twipsPerPixel();
}

float toTwips(double pixels) {
    return static_cast<float>(platform::pixelsToTwips(pixels));
}

const QString designFont = QStringLiteral("Comic Sans MS");
constexpr double designFontSize = 8.25;
} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), TwipGeometry(this), fontName_(designFont),
      font_(platform::vbFont(designFont, designFontSize)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    applyFont(font_);
    fitImagesToBox();
    registerAccessiblePictureBoxes();
}

PictureBox::~PictureBox() {
    finishPainting();
}

void PictureBox::setAutoRedraw(bool on) {
    // flushText picks its image by autoRedraw_, so a pending run must be drawn before the flag
    // changes or it would land on the wrong image.
    if (on != autoRedraw_)
        finishPainting();
    autoRedraw_ = on;
}

void PictureBox::setFontSize(double points) {
    if (!(points > 0.0))
        return;
    QFont font = font_;
    font.setPointSizeF(points);
    applyFont(font);
}

void PictureBox::setFontName(const QString& family) {
    fontName_ = family;
    applyFont(platform::vbFont(family, font_.pointSizeF()));
}

void PictureBox::applyFont(QFont font) {
    // Pending text was measured with the old font and must be drawn with it.
    flushText();
    font_ = unshapedFont(std::move(font));
    metrics_.reset();
    characterWidths_.clear();
}

const QFontMetricsF& PictureBox::metrics() const {
    if (!metrics_)
        metrics_.emplace(font_, &measuring_);
    return *metrics_;
}

float PictureBox::characterWidth(QChar character) const {
    const auto found = characterWidths_.constFind(character.unicode());
    if (found != characterWidths_.cend())
        return *found;
    const auto width = static_cast<float>(metrics().horizontalAdvance(character));
    characterWidths_.insert(character.unicode(), width);
    return width;
}

float PictureBox::ScaleWidth() const {
    return toTwips(drawingAreaPixels().width());
}

float PictureBox::ScaleHeight() const {
    return toTwips(drawingAreaPixels().height());
}

void PictureBox::setForeColor(VbColor colour) {
    // flushText reads foreColor_ when it draws, so text already printed goes out before the colour
    // changes.
    flushText();
    foreColor_ = colour;
}

void PictureBox::setDrawWidth(int pixels) {
    drawWidth_ = pixels > 0 ? pixels : 1;
}

void PictureBox::setBackColor(VbColor colour) {
    backColor_ = colour;
    // Both images go, with everything drawn on them, since the persistent one is filled with the
    // old colour. The painter must be closed first.
    finishPainting();
    persistent_ = QImage();
    transient_ = QImage();
    update();
}

void PictureBox::setBorderStyle(int style) {
    borderStyle_ = style == 1 ? 1 : 0;
    update();
}

QImage PictureBox::shownImage() {
    finishPainting();
    fitImagesToBox();
    // QImage shares its data until it is written to, so painting the transient layer onto this
    // copy leaves persistent_ unchanged.
    QImage shown = persistent_.isNull() ? blankImage(imageArea_, imageRatio_, false) : persistent_;
    if (shown.isNull() || transient_.isNull())
        return shown;
    QPainter painter(&shown);
    painter.drawImage(QPointF(0, 0), transient_);
    return shown;
}

float PictureBox::lineWidth(QStringView line) const {
    double pixels = 0.0;
    for (const QChar character : line) {
        // A character outside the basic plane is measured with its other half, as it prints.
        if (character.isSurrogate())
            return toTwips(metrics().horizontalAdvance(line.toString()));
        pixels += static_cast<double>(characterWidth(character));
    }
    return toTwips(pixels);
}

float PictureBox::lineHeight() const {
    return toTwips(metrics().height());
}

// Characters printed one after another on one line are drawn as one run: without shaping, a run
// lands exactly where its characters would, at a fraction of the cost.
void PictureBox::drawText(float x, float y, QStringView line) {
    const float width = lineWidth(line);
    // Text joins the run only if it starts exactly at its end: after "A" from 0 to 120, "B" at 120
    // on the same line makes "AB", while "B" at 125 starts a new run. Joining needs no update(),
    // since the run's start asked for one and paintEvent flushes any open run.
    if (run_ && run_->y == y && run_->endX == x) {
        run_->text += line;
        run_->endX += width;
        return;
    }
    flushText();
    run_ = TextRun{line.toString(), x, y, x + width};
    update();
}

void PictureBox::flushText() {
    if (!run_)
        return;
    const TextRun run = std::move(*run_);
    // Emptied before painterOnTarget, which can come back here through fitImagesToBox and
    // finishPainting; the empty run_ ends that recursion.
    run_.reset();
    QPainter& painter = painterOnTarget();
    if (!painter.isActive())
        return;
    painter.setFont(font_);
    painter.setPen(platform::toQColor(foreColor_));
    painter.drawText(QPointF(toPixels(run.x), toPixels(run.y) + metrics().ascent()), run.text);
}

void PictureBox::drawStroke(float x1, float y1, float x2, float y2, VbColor colour) {
    // Earlier text goes down first so that the stroke lies over it.
    flushText();
    update();
    QPainter& painter = painterOnTarget();
    if (!painter.isActive())
        return;
    QPen pen(platform::toQColor(colour));
    pen.setWidthF(drawWidth_);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // A pixel is addressed by its top-left corner; a stroke runs through pixel centres.
    const QPointF centre(0.5, 0.5);
    painter.drawLine(QPointF(toPixels(x1), toPixels(y1)) + centre,
                     QPointF(toPixels(x2), toPixels(y2)) + centre);
}

void PictureBox::clearImage() {
    // Dropped before finishPainting, which would otherwise draw text that is about to be cleared.
    run_.reset();
    finishPainting();
    // What is cleared is dropped: a blank image is made only when something is drawn again.
    if (autoRedraw_)
        persistent_ = QImage();
    transient_ = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    finishPainting();
    fitImagesToBox();
    QPainter painter(this);
    painter.fillRect(rect(), platform::toQColor(backColor_));
    const int border = borderPixels();
    if (!persistent_.isNull())
        painter.drawImage(QPointF(border, border), persistent_);
    if (!transient_.isNull())
        painter.drawImage(QPointF(border, border), transient_);
    if (border > 0) {
        painter.setPen(QColor(Qt::black));
        // The one-pixel outline reaches one pixel past the given size, so a box of 100 by 50
        // passes 99 by 49 to keep its right and bottom edges inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::hideEvent(QHideEvent* event) {
    finishPainting();
    // What was drawn with autoRedraw_ off does not survive hiding; the persistent image does.
    transient_ = QImage();
    QWidget::hideEvent(event);
}

void PictureBox::readingChanged() {
    // A loading clears and writes several pieces: one announcement for the text they make.
    if (readingNews_)
        return;
    readingNews_ = true;
    // With this as context, the call is cancelled if the box is destroyed first. Comparing with
    // the last reading told turns "A", then empty, then "AB" into one change from "A" to "AB", and
    // a return to "A" into none.
    QTimer::singleShot(0, this, [this] {
        readingNews_ = false;
        if (reading() == readingTold_)
            return;
        const QString before = readingTold_;
        readingTold_ = reading();
        announceReading(*this, before, readingTold_);
    });
}

QSize PictureBox::drawingAreaPixels() const {
    const int border = 2 * borderPixels();
    return QSize(std::max(0, width() - border), std::max(0, height() - border));
}

QImage PictureBox::blankImage(QSize logicalSize, qreal ratio, bool transparent) const {
    // Rounded up so that a fractional ratio leaves no edge uncovered: 101 pixels at 1.25 are
    // 126.25, so 127 device pixels.
    const QSize device(static_cast<int>(std::ceil(logicalSize.width() * ratio)),
                       static_cast<int>(std::ceil(logicalSize.height() * ratio)));
    QImage image(device, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(dotsPerMetre());
    image.setDotsPerMeterY(dotsPerMetre());
    image.fill(transparent ? QColor(Qt::transparent) : platform::toQColor(backColor_));
    return image;
}

// Drawing may come while the box is hidden, before Qt has sent its resize, so the images follow
// the box's size (and its screen's pixel ratio) whenever they are about to be used, and only
// then: a layout that sizes a box in several steps makes new images once. What was drawn is
// kept as far as it fits.
void PictureBox::fitImagesToBox() {
    const qreal ratio = devicePixelRatioF();
    const QSize area = drawingAreaPixels();
    if (area == imageArea_ && ratio == imageRatio_ && dotsPerMetre() == imageDotsPerMetre_)
        return;
    // Stored before finishPainting, whose flush can call this method again; with the new values in
    // place that inner call returns at once.
    imageArea_ = area;
    imageRatio_ = ratio;
    imageDotsPerMetre_ = dotsPerMetre();
    finishPainting();
    const auto carryOver = [&](const QImage& old, bool transparent) {
        if (old.isNull())
            return QImage();
        QImage fresh = blankImage(area, ratio, transparent);
        if (!fresh.isNull()) {
            QPainter painter(&fresh);
            painter.drawImage(QPointF(0, 0), old);
        }
        return fresh;
    };
    persistent_ = carryOver(persistent_, false);
    transient_ = carryOver(transient_, true);
    measuring_ = blankImage(QSize(1, 1), ratio, true);
    metrics_.reset();
    characterWidths_.clear();
}

QImage& PictureBox::target() {
    QImage& image = autoRedraw_ ? persistent_ : transient_;
    if (image.isNull())
        image = blankImage(imageArea_, imageRatio_, !autoRedraw_);
    return image;
}

QPainter& PictureBox::painterOnTarget() {
    fitImagesToBox();
    QImage* drawn = autoRedraw_ ? &persistent_ : &transient_;
    // painted_ holds a member's address, which stays the same when that member gets a new image.
    // The test notices a change of mode but not a replaced image, so finishPainting must come
    // before any replacement.
    if (painter_ && painted_ != drawn)
        painter_.reset();
    if (!painter_) {
        QImage& image = target();
        painter_ = std::make_unique<QPainter>();
        painted_ = &image;
        if (!image.isNull() && painter_->begin(&image))
            painter_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }
    return *painter_;
}

void PictureBox::finishPainting() {
    // The flush may itself open a painter, so it comes before the reset.
    flushText();
    painter_.reset();
}

} // namespace talvinor::notation
