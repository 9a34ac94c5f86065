// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/construction_overlay.h"

#include "figures/drawing/scene.h"
#include "figures/tools/construction_picker.h"
#include "figures/tools/hint_place.h"
#include "figures/tools/tool_runner.h"

#include <QEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace talvinor::figures {

namespace {

// Paints a layer over the figure from the current state of the ToolRunner: rings on the picks and
// the hovered object, then the dashed preview, then the text box on top of them. The text, its
// line breaks and its place are worked out together in requestBox, which both boxPlace and
// paintEvent call, so the place reported is computed as the painted one is. Nothing is cached
// between paints. The layer follows the size of its parent through an event filter, so pixels of
// the view mapping can be painted without an offset.
double boxPadding(const QFontMetricsF& fm) {
    return std::max(3.0, fm.height() * 0.3);
}

} // namespace

ConstructionOverlay::ConstructionOverlay(ToolRunner& runner, QWidget* parent)
    : QWidget(parent), runner_(runner) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Without focus of its own, the layer stays out of the Tab chain and the keys remain with the
    // figure.
    setFocusPolicy(Qt::NoFocus);
    setGeometry(parent->rect());
    // The parent is dereferenced here, so it must not be null. Qt does not resize a child along
    // with its parent, hence the filter.
    parent->installEventFilter(this);
}

bool ConstructionOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is never consumed, because the parent still has to handle its own resize.
    return false;
}

QString ConstructionOverlay::boxText() const {
    // A message takes precedence over the hint and is shown even when no construction is under
    // way, whereas the hint needs one.
    const QString message = runner_.message();
    if (!message.isEmpty())
        return message;
    const QString hint = runner_.hint();
    if (!runner_.constructing() || hint.isEmpty())
        return {};
    return hint + QStringLiteral(u"  (Échap pour annuler)");
}

QRectF ConstructionOverlay::boxPlace() {
    const auto box = requestBox();
    return box ? box->place : QRectF();
}

std::optional<ConstructionOverlay::RequestBox> ConstructionOverlay::requestBox() {
    const QString text = boxText();
    if (text.isEmpty())
        return std::nullopt;
    ModeHost& host = runner_.host();
    const SceneMetrics& metrics = host.sceneMetrics();
    const ViewMapping& view = host.viewMapping();
    const double pad = boxPadding(QFontMetricsF(metrics.font));
    // Two of the four pads are the box's own padding and two stay free beside it: with a width of
    // 400 and a pad of 5, lines have 380 pixels, the box 390, and 10 are left over.
    BoxText lines(text, metrics.font, this, width() - 4 * pad);
    const QSizeF box(lines.size().width() + 2 * pad, lines.size().height() + 2 * pad);

    // Kept clear: every text of the figure, the marks of what the step may take and of what is
    // taken, the menu button; the lines that may be taken are crossed as little as may be.
    std::vector<QRectF> keep;
    std::vector<QPainterPath> outlines;
    const auto kind = runner_.currentKind();
    const auto& picks = runner_.picks();
    const double mark = metrics.pickRadius;
    for (const geometry::DrawItem& item : host.drawItems()) {
        if (!item.defined || item.style.hidden)
            continue;
        // This comes before the test on taken and offered because a label must stay readable even
        // when the step cannot take its point.
        if (item.kind == geometry::ObjectKind::Point) {
            const QPointF at = view.toPixel(item.p1);
            if (const auto label = pointLabel(item, metrics.font))
                keep.push_back(labelBoxAround(*label, item.style, metrics).translated(at));
        }
        const bool taken = std::find(picks.begin(), picks.end(), item.name) != picks.end();
        const bool offered = kind && fitsStep(item, *kind, host.figure(), runner_.pupilObjects());
        if (!taken && !offered)
            continue;
        // A point blocks a whole square of side 2 * mark, while other objects go to hintPlace as
        // paths, since their bounding boxes could rule out most of the figure.
        if (item.kind == geometry::ObjectKind::Point)
            keep.emplace_back(view.toPixel(item.p1) - QPointF(mark, mark),
                              QSizeF(2 * mark, 2 * mark));
        else
            outlines.push_back(objectOutline(item, view, size(), mark));
    }
    for (const QToolButton* button : parentWidget()->findChildren<QToolButton*>())
        if (button->isVisible())
            keep.push_back(QRectF(button->geometry()));
    const QRectF place = hintPlace(size(), box, pad, keep, outlines);
    return RequestBox{std::move(lines), place, pad};
}

void ConstructionOverlay::paintEvent(QPaintEvent*) {
    const QString message = runner_.message();
    // A message is enough to paint for, even when nothing is being constructed.
    if (!runner_.constructing() && message.isEmpty())
        return;
    ModeHost& host = runner_.host();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SceneMetrics& metrics = host.sceneMetrics();
    const ViewMapping& view = host.viewMapping();
    // Names are looked up in the figure at each paint, and one that the figure does not return is
    // skipped.
    const auto ring = [&](const std::string& name, const QColor& colour) {
        const auto item = host.figure().item(name);
        if (!item)
            return;
        // The wide pen is used with translucent colours, so the object stays visible under its
        // ring.
        painter.setPen(QPen(colour, metrics.lineWidth * 4, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(objectOutline(*item, view, size(), metrics.pickRadius * 0.8));
    };
    for (const std::string& taken : runner_.picks())
        ring(taken, QColor(40, 120, 255, 110));
    if (runner_.hovered())
        ring(*runner_.hovered(), QColor(255, 150, 0, 140));

    // What is being built, dashed, following the pointer.
    const QColor building(40, 90, 200, 200);
    painter.setPen(QPen(building, std::max(1.0, metrics.lineWidth), Qt::DashLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    for (const geometry::DrawItem& item : runner_.preview()) {
        if (item.kind == geometry::ObjectKind::Point) {
            const QPointF at = view.toPixel(item.p1);
            const double r = metrics.thinRadius * 1.4;
            // A point is drawn as a cross with a solid pen; restoring the painter brings the
            // dashed pen back for the next items.
            painter.save();
            painter.setPen(QPen(building, std::max(1.0, metrics.lineWidth * 1.2)));
            painter.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
            painter.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
            painter.restore();
        } else {
            painter.drawPath(objectOutline(item, view, size(), metrics.thinRadius));
        }
    }

    const auto box = requestBox();
    if (!box)
        return;
    const double pad = box->padding;
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.setBrush(QColor(255, 255, 225, 235));
    painter.drawRoundedRect(box->place, pad, pad);
    // A message is written in red and an ordinary request in dark blue.
    painter.setPen(message.isEmpty() ? QColor(0, 0, 64) : QColor(176, 0, 0));
    box->text.draw(painter, box->place.topLeft() + QPointF(pad, pad));
}

} // namespace talvinor::figures
