// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/label_text.h"

#include "figures/engine_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace talvinor::figures {

// Lays label text out as pieces side by side on a baseline, then measures a box around them and
// their hats. Both constructors run append for each piece and finish last, since the box needs
// every width. draw shifts those same coordinates to a baseline start, while placeLabel moves the
// box around a point. showsLabel decides whether a point has a label at all, and pointLabel relies
// on it.
LabelText::LabelText(const std::vector<geometry::LabelRun>& runs, const QFont& font) : font_(font) {
    const QFontMetricsF metrics(font_);
    for (const geometry::LabelRun& run : runs) {
        if (run.kind == geometry::LabelRun::Kind::Hat) {
            append(fromEngine(run.hatPoints[0]), false, metrics);
            append(fromEngine(run.hatPoints[1]), true, metrics);
            append(fromEngine(run.hatPoints[2]), false, metrics);
        } else {
            append(fromEngine(run.text), false, metrics);
        }
    }
    finish(metrics);
}

LabelText::LabelText(const QString& text, const QFont& font) : font_(font) {
    const QFontMetricsF metrics(font_);
    append(text, false, metrics);
    finish(metrics);
}

void LabelText::append(const QString& text, bool hatted, const QFontMetricsF& metrics) {
    if (text.isEmpty())
        return;
    // Each piece starts where the previous one ends: after widths 10 and 8, the third starts at
    // 18.
    const double x = pieces_.empty() ? 0.0 : pieces_.back().x + pieces_.back().width;
    pieces_.push_back({text, x, metrics.horizontalAdvance(text), hatted});
}

void LabelText::finish(const QFontMetricsF& metrics) {
    const double width = pieces_.empty() ? 0.0 : pieces_.back().x + pieces_.back().width;
    const double em = metrics.height();
    // Some fonts report no capital height; 0.7 of the line height stands in for it.
    const double capHeight = metrics.capHeight() > 0.0 ? metrics.capHeight() : 0.7 * em;
    // Heights above the baseline are negative. With a line height of 20 and capitals of 14, the
    // hat runs from -15.6 up to -20.
    hatBase_ = -(capHeight + 0.08 * em);
    hatPeak_ = -(capHeight + 0.30 * em);
    double top = -metrics.ascent();
    // Only a hat can reach above the ascent: with the peak at -20 and an ascent of 16, top goes
    // from -16 to -21.2, the extra 1.2 leaving room for the pen.
    if (std::any_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.hatted; }))
        top = std::min(top, hatPeak_ - 0.06 * em);
    bounds_ = QRectF(QPointF(0.0, top), QPointF(width, metrics.descent()));
}

QString LabelText::plainText() const {
    QString text;
    for (const Piece& piece : pieces_)
        text += piece.text;
    return text;
}

QString LabelText::key() const {
    QString key = QString::number(font_.pixelSize()) + QChar(1) + font_.family();
    // The mark before each piece keeps "AB" in one piece apart from "A" then "B", and a hatted
    // letter apart from a plain one.
    for (const Piece& piece : pieces_)
        key += QChar(piece.hatted ? 3 : 2) + piece.text;
    return key;
}

bool LabelText::operator==(const LabelText& other) const {
    // The places and widths of the pieces follow from their texts and the font.
    return pieces_ == other.pieces_ && font_ == other.font_;
}

void LabelText::draw(QPainter& painter, QPointF baselineStart) const {
    painter.setFont(font_);
    for (const Piece& piece : pieces_) {
        const QPointF at = baselineStart + QPointF(piece.x, 0.0);
        painter.drawText(at, piece.text);
        if (!piece.hatted)
            continue;
        const double inset = 0.12 * piece.width;
        QPainterPath hat;
        hat.moveTo(at + QPointF(inset, hatBase_));
        hat.lineTo(at + QPointF(piece.width / 2.0, hatPeak_));
        hat.lineTo(at + QPointF(piece.width - inset, hatBase_));
        QPen pen = painter.pen();
        pen.setWidthF(std::max(1.0, (hatBase_ - hatPeak_) * 0.28));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        // The hat's pen must not leak out, as the next piece's text is drawn with the painter's
        // own pen.
        painter.save();
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(hat);
        painter.restore();
    }
}

QRectF placeLabel(QRectF bounds, geometry::NameVertical vertical,
                  geometry::NameHorizontal horizontal, double gapX, double gapY) {
    using geometry::NameHorizontal;
    using geometry::NameVertical;
    const double w = bounds.width();
    const double h = bounds.height();
    // Without any position word the name sits above and to the right of its point.
    if (vertical == NameVertical::Default && horizontal == NameHorizontal::Default) {
        vertical = NameVertical::Above;
        horizontal = NameHorizontal::Right;
    }
    // A direction left at Default while the other is given stays centred on the point. Above and
    // Right, with a 30 by 10 box and gaps of 6 and 5, give left 6 and top -15.
    double left = -w / 2.0;
    if (horizontal == NameHorizontal::Right)
        left = gapX;
    else if (horizontal == NameHorizontal::Left)
        left = -gapX - w;
    double top = -h / 2.0;
    if (vertical == NameVertical::Above)
        top = -gapY - h;
    else if (vertical == NameVertical::Below)
        top = gapY;
    return QRectF(left, top, w, h);
}

bool showsLabel(const geometry::DrawItem& item) {
    if (item.kind != geometry::ObjectKind::Point || !item.defined || item.style.hidden ||
        item.style.nameHidden)
        return false;
    // A replacement text that is present but empty hides the label; it does not fall back to the
    // name.
    return item.label ? !item.label->empty() : !item.name.empty();
}

std::optional<LabelText> pointLabel(const geometry::DrawItem& item, const QFont& font) {
    if (!showsLabel(item))
        return std::nullopt;
    if (item.label)
        return LabelText(*item.label, font);
    return LabelText(fromEngine(item.name), font);
}

} // namespace talvinor::figures
