// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/label_sprites.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace talvinor::figures {

double LabelSprites::rimWidth(const LabelText& label) {
    return std::max(2.0, label.font().pixelSize() * 0.18);
}

const LabelSprites::Sprite& LabelSprites::sprite(const LabelText& label, const QColor& ink,
                                                 const QColor& rim, qreal devicePixelRatio) {
    const QString key = label.key() + QChar(0) + QString::number(ink.rgba()) + QChar(0) +
                        QString::number(rim.rgba()) + QChar(0) + QString::number(devicePixelRatio);
    if (const auto found = sprites_.constFind(key); found != sprites_.constEnd())
        return *found;
    if (sprites_.size() >= capacity)
        sprites_.clear();

    const double reach = rimWidth(label);
    const QRectF area = label.bounds().adjusted(-reach, -reach, reach, reach);
    const QSize pixels(static_cast<int>(std::ceil(area.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(area.height() * devicePixelRatio)));
    Sprite sprite;
    sprite.image = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    sprite.image.setDevicePixelRatio(devicePixelRatio);
    sprite.image.fill(Qt::transparent);
    sprite.offset = area.topLeft();
    {
        QPainter painter(&sprite.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QPointF start = -area.topLeft();
        // The rim is the label drawn in the background's colour around its place: eight
        // copies cost less than outlining the letters, which matters for sentences whose
        // \val changes at every step of a drag.
        painter.setPen(rim);
        const double r = reach / 2.0;
        for (int i = 0; i < 8; ++i) {
            const double a = i * std::numbers::pi / 4.0;
            label.draw(painter, start + QPointF(r * std::cos(a), r * std::sin(a)));
        }
        painter.setPen(ink);
        label.draw(painter, start);
    }
    return *sprites_.insert(key, std::move(sprite));
}

} // namespace talvinor::figures
