// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/scene_painter.h"

#include "figures/drawing/figure_palette.h"
#include "figures/drawing/label_sprites.h"
#include "figures/drawing/scene_footprint.h"
#include "figures/drawing/stroke_pieces.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <cmath>

namespace talvinor::figures {

namespace {

// On the screen (exposed given) a stroke is filled in pieces, so that a partial repaint matches a
// whole one to the pixel; on a page or in a copied image it is stroked, one path a line.
void paintStroke(QPainter& painter, const QPainterPath& path, double width, const QColor& ink,
                 const QRegion* exposed, const StrokePieces* kept) {
    if (!exposed) {
        // Round caps cost the raster engine a slow stroker on long lines; flat ones do not.
        painter.setPen(QPen(ink, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        return;
    }
    if (kept) {
        fillPieces(painter, *kept, ink, exposed);
        return;
    }
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    fillPieces(painter, strokePieces(path, width, ratio), ink, exposed);
}

void paintMark(QPainter& painter, const Scene::Mark& mark, const SceneMetrics& metrics,
               const QRegion* exposed) {
    if (mark.mark == geometry::PointMark::Thick) {
        const double r = metrics.thickRadius;
        // White handles keep only a faint rim, so that they almost vanish on the cream.
        const QColor rim = mark.white ? QColor(214, 214, 206) : mark.ink.darker(135);
        painter.setPen(QPen(rim, std::max(1.0, metrics.lineWidth * 0.7)));
        painter.setBrush(mark.ink);
        painter.drawEllipse(mark.at, r, r);
        return;
    }
    const double r = metrics.thinRadius;
    const QColor ink = mark.white ? QColor(214, 214, 206) : mark.ink;
    QPainterPath cross;
    cross.moveTo(mark.at + QPointF(-r, -r));
    cross.lineTo(mark.at + QPointF(r, r));
    cross.moveTo(mark.at + QPointF(-r, r));
    cross.lineTo(mark.at + QPointF(r, -r));
    paintStroke(painter, cross, std::max(1.0, metrics.lineWidth * 0.8), ink, exposed, nullptr);
}

void paintHighlight(QPainter& painter, const Highlight& h, const SceneMetrics& metrics) {
    const double r = metrics.thickRadius * 2.4;
    switch (h.kind) {
    case Highlight::Kind::Hover:
        painter.setPen(QPen(QColor(255, 140, 0, 200), metrics.lineWidth * 1.2));
        painter.setBrush(QColor(255, 170, 0, 60));
        break;
    case Highlight::Kind::Drag:
        painter.setPen(QPen(QColor(255, 120, 0, 230), metrics.lineWidth * 1.6));
        painter.setBrush(QColor(255, 150, 0, 90));
        break;
    case Highlight::Kind::Selected:
        painter.setPen(QPen(QColor(255, 120, 0, 230), metrics.lineWidth * 1.2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        break;
    }
    painter.drawEllipse(h.at, r, r);
}

} // namespace

void paintScene(QPainter& painter, QSizeF size, const Scene& scene, const SceneMetrics& metrics,
                const std::vector<Highlight>& highlights, LabelSprites* sprites,
                const QRegion* exposed, StrokePieceCache* strokes, Ground ground) {
    const auto reaches = [exposed](const QRectF& footprint) {
        return !exposed || exposed->intersects(footprint.toAlignedRect());
    };
    painter.save();
    // One pixel beyond each edge, without antialiasing: at a fractional scale the last row and
    // column of device pixels are only partly inside the control, and must still be covered
    // whole, or what lies under the control shows through them.
    if (ground == Ground::Figure)
        painter.fillRect(QRectF(QPointF(-1, -1), size + QSizeF(2, 2)), backgroundColour());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Device pixels per pixel of the control: the screen's ratio, or more when the control is
    // rendered into a finer image (the copied figure).
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = std::max(painter.device() ? painter.device()->devicePixelRatioF() : 1.0,
                                 std::hypot(toDevice.m11(), toDevice.m12()));
    for (std::size_t i = 0; i < scene.strokes.size(); ++i) {
        const Scene::Stroke& stroke = scene.strokes[i];
        if (!reaches(footprintOf(stroke, metrics)))
            continue;
        const StrokePieces* kept =
            exposed && strokes ? &strokes->of(i, stroke.path, metrics.lineWidth, ratio) : nullptr;
        paintStroke(painter, stroke.path, metrics.lineWidth, stroke.ink, exposed, kept);
    }
    // Rings under the marks show where the pointer takes the point; the keyboard's choice is
    // drawn over everything so that it stays visible on a crowded spot.
    for (const Highlight& h : highlights) {
        if (h.kind != Highlight::Kind::Selected && reaches(footprintOf(h, metrics)))
            paintHighlight(painter, h, metrics);
    }
    const auto paintMarks = [&](bool raised) {
        for (const Scene::Mark& mark : scene.marks) {
            if (mark.raised == raised && reaches(footprintOf(mark, metrics)))
                paintMark(painter, mark, metrics, exposed);
        }
    };
    paintMarks(false);
    for (const Scene::Label& label : scene.labels) {
        if (!reaches(footprintOf(label)))
            continue;
        if (sprites) {
            const LabelSprites::Sprite& sprite =
                sprites->sprite(label.text, label.ink, backgroundColour(), ratio);
            // Whole device pixels keep the copied letters as crisp as drawn ones.
            const QPointF at = label.baselineStart + sprite.offset;
            const QPointF snapped(std::round(at.x() * ratio) / ratio,
                                  std::round(at.y() * ratio) / ratio);
            painter.drawImage(snapped, sprite.image);
        } else {
            painter.setPen(label.ink);
            label.text.draw(painter, label.baselineStart);
        }
    }
    paintMarks(true);
    for (const Highlight& h : highlights) {
        if (h.kind == Highlight::Kind::Selected && reaches(footprintOf(h, metrics)))
            paintHighlight(painter, h, metrics);
    }
    painter.restore();
}

} // namespace talvinor::figures
