// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/stroke_pieces.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QRegion>
#include <cmath>

namespace talvinor::figures {

namespace {

// Device pixel rows in one piece.
constexpr double rowsPerPiece = 24.0;

// The part of a polygon on one side of a row: below it (y >= row) or above it.
QPolygonF cutAt(const QPolygonF& polygon, double row, bool keepBelow) {
    // Walks the closed polygon edge by edge, keeping the corners on the wanted side and adding a
    // point where an edge crosses the row. Corners exactly on the row count for both sides, so
    // neighbouring bands meet without a gap.
    QPolygonF out;
    const auto inside = [&](QPointF p) { return keepBelow ? p.y() >= row : p.y() <= row; };
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF p = polygon[i];
        const QPointF q = polygon[(i + 1) % polygon.size()];
        if (inside(p))
            out << p;
        // Ends on different sides differ in y, so the divisor is not zero. The edge from (0, 10)
        // to (10, 30) crosses row 24 at x = 14 * 10 / 20 = 7.
        if (inside(p) != inside(q))
            out << QPointF(p.x() + (row - p.y()) * (q.x() - p.x()) / (q.y() - p.y()), row);
    }
    return out;
}

} // namespace

StrokePieces strokePieces(const QPainterPath& path, double width, qreal devicePixelRatio) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCurveThreshold(0.25 / devicePixelRatio);
    const QPainterPath outline = stroker.createStroke(path);
    const QList<QPolygonF> contours = outline.toSubpathPolygons();
    const QRectF box = outline.controlPointRect();
    // Bands are counted from row 0, not from the stroke's top, so that cuts fall between device
    // rows; within a row, two partly covered edges would blend into a visible seam. At a ratio of
    // 1.5 a band is 16 high.
    const double step = rowsPerPiece / devicePixelRatio;
    StrokePieces out;
    // With a step of 24, a box from 50 to 100 gives k = 2, 3 and 4, the bands starting at 48, 72
    // and 96. Rounding down also holds for negative tops.
    for (double k = std::floor(box.top() / step); k * step < box.bottom(); ++k) {
        StrokePieces::Piece piece;
        QRectF reach;
        for (const QPolygonF& contour : contours) {
            QPolygonF part = cutAt(cutAt(contour, k * step, true), (k + 1.0) * step, false);
            // A contour that misses the band, or only touches it at a point, encloses nothing
            // there.
            if (part.size() < 3)
                continue;
            reach = reach.united(part.boundingRect());
            piece.contours.push_back(std::move(part));
        }
        if (piece.contours.empty())
            continue;
        piece.box = reach.toAlignedRect().adjusted(-1, -1, 1, 1);
        out.pieces.push_back(std::move(piece));
    }
    return out;
}

void fillPieces(QPainter& painter, const StrokePieces& stroke, const QColor& ink,
                const QRegion* exposed) {
    // Piece by piece: the raster engine hands the blending of long runs of spans to helper
    // threads, which costs more than it saves for the few spans of one piece.
    for (const StrokePieces::Piece& piece : stroke.pieces) {
        if (exposed && !exposed->intersects(piece.box))
            continue;
        // The contours share one path because a ring's two contours filled separately would cover
        // its hole.
        QPainterPath contours;
        contours.setFillRule(Qt::WindingFill);
        for (const QPolygonF& contour : piece.contours) {
            contours.addPolygon(contour);
            contours.closeSubpath();
        }
        painter.fillPath(contours, ink);
    }
}

// The reference points into entries_, so use it before the next call, which may resize the vector
// or cut this place again.
const StrokePieces& StrokePieceCache::of(std::size_t place, const QPainterPath& path, double width,
                                         qreal devicePixelRatio) {
    if (entries_.size() <= place)
        entries_.resize(place + 1);
    Entry& entry = entries_[place];
    // The ratio counts too, as it sets both the bands and the curve flattening. A fresh entry has
    // ratio 0, so its first use always cuts. Ink is not kept, so a new colour alone cuts nothing.
    if (entry.width != width || entry.ratio != devicePixelRatio || !samePath(entry.path, path)) {
        entry.path = path;
        entry.width = width;
        entry.ratio = devicePixelRatio;
        entry.pieces = strokePieces(path, width, devicePixelRatio);
    }
    return entry.pieces;
}

bool samePath(const QPainterPath& a, const QPainterPath& b) {
    if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element& p = a.elementAt(i);
        const QPainterPath::Element& q = b.elementAt(i);
        if (p.type != q.type || p.x != q.x || p.y != q.y)
            return false;
    }
    return true;
}

} // namespace talvinor::figures
