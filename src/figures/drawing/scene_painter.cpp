#include "figures/drawing/scene_painter.h"

#include "figures/drawing/figure_palette.h"
#include "figures/drawing/label_sprites.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace talvinor::figures {

namespace {

void paintMark(QPainter& painter, const Scene::Mark& mark, const SceneMetrics& metrics) {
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
    painter.setPen(QPen(ink, std::max(1.0, metrics.lineWidth * 0.8), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(mark.at + QPointF(-r, -r), mark.at + QPointF(r, r));
    painter.drawLine(mark.at + QPointF(-r, r), mark.at + QPointF(r, -r));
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
                const std::vector<Highlight>& highlights, LabelSprites* sprites) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), backgroundColour());

    painter.setBrush(Qt::NoBrush);
    for (const Scene::Stroke& stroke : scene.strokes) {
        // Round caps cost the raster engine a slow stroker on long lines; flat ones do not.
        painter.setPen(
            QPen(stroke.ink, metrics.lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawPath(stroke.path);
    }
    // Rings under the marks show where the pointer takes the point; the keyboard's choice is
    // drawn over everything so that it stays visible on a crowded spot.
    for (const Highlight& h : highlights) {
        if (h.kind != Highlight::Kind::Selected)
            paintHighlight(painter, h, metrics);
    }
    for (const Scene::Mark& mark : scene.marks)
        paintMark(painter, mark, metrics);
    // Device pixels per pixel of the control: the screen's ratio, or more when the control is
    // rendered into a finer image (the copied figure).
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = std::max(painter.device() ? painter.device()->devicePixelRatioF() : 1.0,
                                 std::hypot(toDevice.m11(), toDevice.m12()));
    for (const Scene::Label& label : scene.labels) {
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
    for (const Highlight& h : highlights) {
        if (h.kind == Highlight::Kind::Selected)
            paintHighlight(painter, h, metrics);
    }
    painter.restore();
}

} // namespace talvinor::figures
