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
    // The letters are drawn once; the rim is that drawing stamped in the background's colour
    // around their place, then the letters go over it. Drawn anew at each place around, the
    // letters would be rasterised again at each fraction of a pixel, which is most of what a
    // label costs on its first paint and at each step of a drag that changes its \val.
    const auto blank = [&] {
        QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(devicePixelRatio);
        image.fill(Qt::transparent);
        return image;
    };
    QImage letters = blank();
    {
        QPainter painter(&letters);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(ink);
        label.draw(painter, -area.topLeft());
    }
    QImage stamp = letters;
    {
        QPainter painter(&stamp);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRectF(QPointF(0, 0), area.size()), rim);
    }
    Sprite sprite;
    sprite.image = blank();
    sprite.offset = area.topLeft();
    {
        QPainter painter(&sprite.image);
        // Between pixels the stamp is interpolated, as the letters drawn there would be.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const double r = reach / 2.0;
        for (int i = 0; i < 8; ++i) {
            const double a = i * std::numbers::pi / 4.0;
            painter.drawImage(QPointF(r * std::cos(a), r * std::sin(a)), stamp);
        }
        painter.drawImage(QPointF(0, 0), letters);
    }
    return *sprites_.insert(key, std::move(sprite));
}

} // namespace talvinor::figures
