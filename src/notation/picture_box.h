// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notation/surface.h"
#include "platform/twip_geometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <optional>

namespace talvinor::notation {

// A picture box of the window: a Surface on screen. While AutoRedraw is on, drawing lands in a
// persistent image, kept at the screen's device pixel ratio so that it stays sharp, and shown
// again whenever the box is exposed (after being covered, hidden or shown). Drawing with
// AutoRedraw off is seen only until the box is hidden or cleared. Measuring and printing use one
// font on one paint device, without kerning or ligatures, so a text is printed exactly as wide as
// it measures: the sum of its characters' widths. Assistive technology reads what it shows as
// plain words (Surface::reading).
class PictureBox : public QWidget, public platform::TwipGeometry, public Surface {
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    bool AutoRedraw() const override { return autoRedraw_; }
    void setAutoRedraw(bool on) override;

    double FontSize() const override { return font_.pointSizeF(); }
    // A size that is not a positive number of points is ignored and the font stays as it was.
    void setFontSize(double points) override;
    // The design font name ("Comic Sans MS", "MS Sans Serif"); substituted as platform::vbFont.
    QString FontName() const { return fontName_; }
    void setFontName(const QString& family);

    // The drawing area as the screen shows it: whole pixels, in twips (for a borderless box of
    // 6375 × 330 twips at 15 twips a pixel, exactly that).
    float ScaleWidth() const override;
    float ScaleHeight() const override;

    int DrawWidth() const override { return drawWidth_; }
    void setDrawWidth(int pixels) override;
    VbColor ForeColor() const override { return foreColor_; }
    void setForeColor(VbColor colour) override;
    VbColor BackColor() const override { return backColor_; }
    // Like the window system's picture box, a new back colour also erases the box.
    void setBackColor(VbColor colour) override;
    // Kept with the box's other design settings; nothing here fills shapes.
    VbColor FillColor() const { return fillColor_; }
    void setFillColor(VbColor colour) { fillColor_ = colour; }

    // 0: no border; 1: a single line, drawn inside the box and taken from its drawing area.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    bool Visible() const { return !isHidden(); }

    // What the box shows now, in device pixels (persistent image with the unkept drawing on it).
    QImage shownImage();

protected:
    float lineWidth(QStringView line) const override;
    float lineHeight() const override;
    void drawText(float x, float y, QStringView line) override;
    void drawStroke(float x1, float y1, float x2, float y2, VbColor colour) override;
    void clearImage() override;

    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Assistive technology hears the new reading once the texts being written are all there.
    void readingChanged() override;

private:
    int borderPixels() const { return borderStyle_ == 1 ? 1 : 0; }
    QSize drawingAreaPixels() const;
    QImage blankImage(QSize logicalSize, qreal ratio, bool transparent) const;
    void fitImagesToBox();
    // The image drawing lands in, made blank first if the box had none yet.
    QImage& target();
    QPainter& painterOnTarget();
    void finishPainting();
    void flushText();
    void applyFont(QFont font);
    const QFontMetricsF& metrics() const;
    float characterWidth(QChar character) const;

    bool autoRedraw_ = false;
    QString fontName_;
    QFont font_;
    int drawWidth_ = 1;
    int borderStyle_ = 0;
    VbColor foreColor_ = 0;
    VbColor backColor_ = 0xFFFFFF;
    VbColor fillColor_ = 0;
    // Null while the box shows only its back colour: a box cleared and not drawn on again, or
    // hidden and empty, holds no image.
    QImage persistent_;
    // Drawing made with AutoRedraw off: transparent, shown over the persistent image; null while
    // there is none.
    QImage transient_;
    // Measures on a device with the images' resolution, so measuring matches printing.
    QImage measuring_;
    // Measuring shapes no text: a line is as wide as the sum of its characters, and printed so.
    mutable std::optional<QFontMetricsF> metrics_;
    mutable QHash<char16_t, float> characterWidths_;
    // Kept open between marks while drawing goes on, ended before the image is shown or changed.
    std::unique_ptr<QPainter> painter_;
    // Printed text not yet drawn: the characters printed one after another from (x, y).
    struct TextRun {
        QString text;
        float x;
        float y;
        float endX;
    };
    std::optional<TextRun> run_;
    QImage* painted_ = nullptr;
    QSize imageArea_{-1, -1};
    qreal imageRatio_ = 0.0;
    int imageDotsPerMetre_ = 0;
    QString readingTold_;
    bool readingNews_ = false;
};

} // namespace talvinor::notation
