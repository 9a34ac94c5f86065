#include "figures/tools/construction_overlay.h"

#include "figures/tools/construction_picker.h"
#include "figures/tools/construction_tools.h"

#include <QPainter>
#include <algorithm>

namespace talvinor::figures {

ConstructionOverlay::ConstructionOverlay(ConstructionTools& tools, QWidget* parent)
    : QWidget(parent), tools_(tools) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ConstructionOverlay::paintEvent(QPaintEvent*) {
    const QString hint = tools_.hint();
    const QString message = tools_.message();
    if (!tools_.constructing() && message.isEmpty())
        return;
    ModeHost& host = tools_.host();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SceneMetrics& metrics = host.sceneMetrics();
    const ViewMapping& view = host.viewMapping();
    const auto ring = [&](const std::string& name, const QColor& colour) {
        const auto item = host.figure().item(name);
        if (!item)
            return;
        painter.setPen(QPen(colour, metrics.lineWidth * 4, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(objectOutline(*item, view, size(), metrics.pickRadius * 0.8));
    };
    for (const std::string& taken : tools_.picks())
        ring(taken, QColor(40, 120, 255, 110));
    if (tools_.hovered())
        ring(*tools_.hovered(), QColor(255, 150, 0, 140));

    const QString text =
        message.isEmpty() ? hint + QStringLiteral(u"  (Échap pour annuler)") : message;
    if (message.isEmpty() && hint.isEmpty())
        return;
    QFont font = metrics.font;
    painter.setFont(font);
    const QFontMetricsF fm(font);
    const double pad = std::max(3.0, fm.height() * 0.3);
    const QRectF box(pad, height() - fm.height() - 3 * pad,
                     std::min(fm.horizontalAdvance(text) + 2 * pad, this->width() - 2 * pad),
                     fm.height() + 2 * pad);
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.setBrush(QColor(255, 255, 225, 235));
    painter.drawRoundedRect(box, pad, pad);
    painter.setPen(message.isEmpty() ? QColor(0, 0, 64) : QColor(176, 0, 0));
    painter.drawText(box.adjusted(pad, 0, -pad, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
}

} // namespace talvinor::figures
