// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <vector>

class QPainter;
class QRegion;

namespace talvinor::figures {

// A stroke's outline (flat caps, mitred joins) cut across into pieces at fixed rows of device
// pixels, filled rather than stroked. The raster engine's own way with thin lines steps down
// the scanlines from the top of the clip, so that a line repainted in part would not match the
// same line painted whole; filled outlines match whatever the clip, and of an outline in pieces
// a repaint fills only the pieces it reaches.
struct StrokePieces {
    // The parts of the outline's contours in one band of rows, filled together with the
    // non-zero winding rule (a circle's stroke is the ring between two contours).
    struct Piece {
        std::vector<QPolygonF> contours;
        QRect box; // the pixels the piece reaches
    };
    std::vector<Piece> pieces;
};

StrokePieces strokePieces(const QPainterPath& path, double width, qreal devicePixelRatio);

// Fills the pieces that reach the exposed region, all of them without one.
void fillPieces(QPainter& painter, const StrokePieces& stroke, const QColor& ink,
                const QRegion* exposed = nullptr);

// The pieces of the strokes last painted, place by place in the scene, kept while their paths
// stay the same: a repaint then cuts again only the strokes that moved.
class StrokePieceCache {
public:
    const StrokePieces& of(std::size_t place, const QPainterPath& path, double width,
                           qreal devicePixelRatio);

private:
    struct Entry {
        QPainterPath path;
        double width = 0.0;
        qreal ratio = 0.0;
        StrokePieces pieces;
    };
    std::vector<Entry> entries_;
};

// Exactly the same elements: QPainterPath's own comparison is fuzzy, and a change too small for
// it can still move an antialiased pixel.
bool samePath(const QPainterPath& a, const QPainterPath& b);

} // namespace talvinor::figures
