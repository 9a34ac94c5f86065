// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/figure.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QFontMetricsF;
class QPainter;

namespace talvinor::figures {

// A name or an "A la place de" text laid out in one font, with each \hat(PQR)\ written as the
// three letters and a hat over the middle one. Coordinates are relative to the start of the
// baseline.
class LabelText {
public:
    LabelText() = default;
    LabelText(const std::vector<geometry::LabelRun>& runs, const QFont& font);
    LabelText(const QString& text, const QFont& font);

    // Everything the label inks, hats included; top is negative (above the baseline).
    QRectF bounds() const { return bounds_; }
    // The text as a reader sees it, hats left out ("P est un point de la bissectrice de xOy").
    QString plainText() const;
    void draw(QPainter& painter, QPointF baselineStart) const;
    const QFont& font() const { return font_; }
    // Tells apart labels that look different: their pieces, hats and font size.
    QString key() const;
    // The same pieces, hats and font: the two look the same.
    bool operator==(const LabelText& other) const;

private:
    struct Piece {
        QString text;
        double x = 0.0;
        double width = 0.0;
        bool hatted = false; // the vertex letter of an angle
        bool operator==(const Piece& other) const {
            return hatted == other.hatted && text == other.text;
        }
    };
    void append(const QString& text, bool hatted, const QFontMetricsF& metrics);
    void finish(const QFontMetricsF& metrics);

    QFont font_;
    std::vector<Piece> pieces_;
    QRectF bounds_;
    double hatBase_ = 0.0;
    double hatPeak_ = 0.0;
};

// Where a label goes around its point, as the name position words say: the box (relative to
// the point's pixel) that the label's bounds are moved into. The gaps keep it off the mark.
QRectF placeLabel(QRectF bounds, geometry::NameVertical vertical,
                  geometry::NameHorizontal horizontal, double gapX, double gapY);

// Whether the item is a point that shows its name or replacement text.
bool showsLabel(const geometry::DrawItem& item);
// The name or replacement text a point shows, or nothing when its name is not drawn.
std::optional<LabelText> pointLabel(const geometry::DrawItem& item, const QFont& font);

} // namespace talvinor::figures
