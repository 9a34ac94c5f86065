// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/vb_color.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace talvinor::notation {

using platform::VbColor;

// Whether the end point of a stroke is where it ends or how far it reaches from its start.
enum class LineEnd { Absolute, Relative };

// What the typesetters draw on: an area measured in twips (single precision, y downwards) with a
// pen, one font of a given point size, a fore colour and a back colour. The pen and the rules for
// printing, new lines and strokes live here, so every surface moves its pen the same way; a
// surface supplies only the measuring and the marks themselves.
class Surface {
public:
    Surface() = default;
    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // While on, drawing goes into the persistent image the surface shows by itself; off keeps
    // that image and on again goes on drawing into it.
    virtual bool AutoRedraw() const = 0;
    virtual void setAutoRedraw(bool on) = 0;

    // Clears to the back colour and puts the pen at (0, 0); what it said is forgotten too.
    void Cls();

    // What the surface shows, as plain words for assistive technology: the readings of the texts
    // set on it since it was last cleared, one after another.
    const QString& reading() const { return reading_; }
    void addReading(const QString& text);

    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void setCurrentX(float x) { currentX_ = x; }
    void setCurrentY(float y) { currentY_ = y; }

    virtual double FontSize() const = 0;
    virtual void setFontSize(double points) = 0;

    // A CR separates lines: the width is that of the widest line, the height that of all lines.
    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text) const;

    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;

    // Draws the text in the fore colour with its top-left corner at the pen, leaving the
    // background as it is, and puts the pen just right of it on the same line. A CR in the text
    // starts a new line.
    void Print(const QString& text);
    // Prints as Print does, but as the outline of its letters: on a device that keeps text (a
    // PDF), what a reader selects or copies leaves it out. For a second copy printed over a
    // first to make one wider sign.
    void PrintOutline(const QString& text);
    // Pen to the left margin, one line of the current font lower.
    void NewLine();

    // One stroke DrawWidth pixels wide from (x1, y1), or from the pen in the overloads without a
    // start point, to (x2, y2); in the fore colour unless a colour is given. The pen ends at the
    // end point.
    void Line(float x1, float y1, float x2, float y2, LineEnd end = LineEnd::Absolute,
              std::optional<VbColor> colour = std::nullopt);
    void Line(float x2, float y2, LineEnd end = LineEnd::Absolute,
              std::optional<VbColor> colour = std::nullopt);

    virtual int DrawWidth() const = 0;
    virtual void setDrawWidth(int pixels) = 0;
    virtual VbColor ForeColor() const = 0;
    virtual void setForeColor(VbColor colour) = 0;
    virtual VbColor BackColor() const = 0;
    virtual void setBackColor(VbColor colour) = 0;

protected:
    // Width of one line of text (no CR in it) and the height of a line, in the current font.
    virtual float lineWidth(QStringView line) const = 0;
    virtual float lineHeight() const = 0;
    // The marks: a line of text with its top-left corner at (x, y), a stroke, and the clearing.
    virtual void drawText(float x, float y, QStringView line) = 0;
    // The same line as shapes only; a surface that keeps no text draws it as text.
    virtual void drawOutline(float x, float y, QStringView line) { drawText(x, y, line); }
    virtual void drawStroke(float x1, float y1, float x2, float y2, VbColor colour) = 0;
    virtual void clearImage() = 0;
    // Called after the reading changed.
    virtual void readingChanged() {}

private:
    template <typename Draw>
    void printLines(const QString& text, Draw draw);

    float currentX_ = 0.0f;
    float currentY_ = 0.0f;
    QString reading_;
};

} // namespace talvinor::notation
