// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/surface.h"

#include <algorithm>

namespace talvinor::notation {

namespace {
constexpr QChar carriageReturn = u'\r';
}

void Surface::Cls() {
    clearImage();
    currentX_ = 0.0f;
    currentY_ = 0.0f;
    // Clearing a surface that has no reading announces nothing, so repeated clearings call
    // readingChanged at most once.
    if (!reading_.isEmpty()) {
        reading_.clear();
        readingChanged();
    }
}

void Surface::addReading(const QString& text) {
    if (text.isEmpty())
        return;
    reading_ += text;
    readingChanged();
}

float Surface::TextWidth(const QString& text) const {
    float widest = 0.0f;
    for (const QStringView line : QStringView(text).tokenize(carriageReturn))
        widest = std::max(widest, lineWidth(line));
    return widest;
}

float Surface::TextHeight(const QString& text) const {
    // One line more than there are CRs: an empty text is one line high, and "A\r" is two.
    const auto lines = static_cast<float>(text.count(carriageReturn) + 1);
    return lines * lineHeight();
}

template <typename Draw>
void Surface::printLines(const QString& text, Draw draw) {
    bool first = true;
    for (const QStringView line : QStringView(text).tokenize(carriageReturn)) {
        // The new line comes before each piece but the first. "A\rB" therefore leaves the pen just
        // right of B, while "A\r" ends in an empty piece that draws nothing but still moves the
        // pen to the next line's left margin.
        if (!first)
            NewLine();
        first = false;
        if (line.isEmpty())
            continue;
        draw(currentX_, currentY_, line);
        // Advances by the same lineWidth that TextWidth uses, so a following Print starts where
        // the measured text ends.
        currentX_ += lineWidth(line);
    }
}

void Surface::Print(const QString& text) {
    printLines(text, [this](float x, float y, QStringView line) { drawText(x, y, line); });
}

void Surface::PrintOutline(const QString& text) {
    printLines(text, [this](float x, float y, QStringView line) { drawOutline(x, y, line); });
}

void Surface::NewLine() {
    currentX_ = 0.0f;
    currentY_ += lineHeight();
}

void Surface::Line(float x1, float y1, float x2, float y2, LineEnd end,
                   std::optional<VbColor> colour) {
    // From (100, 50), a relative end of (30, 0) becomes (130, 50), which is also where the pen is
    // left.
    if (end == LineEnd::Relative) {
        x2 += x1;
        y2 += y1;
    }
    drawStroke(x1, y1, x2, y2, colour.value_or(ForeColor()));
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::Line(float x2, float y2, LineEnd end, std::optional<VbColor> colour) {
    Line(currentX_, currentY_, x2, y2, end, colour);
}

} // namespace talvinor::notation
