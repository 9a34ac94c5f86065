// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_icon.h"

#include "platform/vb_color.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace talvinor {

// Drawn on a 32-unit grid and scaled, so every size shows the same picture; the frame and the
// axis are two units wide on whole units, so they stay crisp at 32 pixels.
void paintTalvinorLogo(QPainter& painter, double size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, size > 16);
    painter.scale(size / 32.0, size / 32.0);

    const QColor fond = platform::toQColor(0x00F0FBFFu);
    const QColor bord = platform::toQColor(0x00400000u);
    const QColor axe = platform::toQColor(0x00C00000u);
    const QColor gauche = platform::toQColor(0x00FF9D95u);
    const QColor droite = platform::toQColor(0x00C0FFC0u);

    painter.setPen(QPen(bord, 2.0));
    painter.setBrush(fond);
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);

    QPainterPath triangle;
    triangle.moveTo(13.5, 7);
    triangle.lineTo(4.5, 24);
    triangle.lineTo(12, 20);
    triangle.closeSubpath();
    painter.setPen(QPen(bord, 1.2));
    painter.setBrush(gauche);
    painter.drawPath(triangle);
    QTransform miroir;
    miroir.translate(32, 0);
    miroir.scale(-1, 1);
    painter.setBrush(droite);
    painter.drawPath(miroir.map(triangle));

    QPen pointille(axe, 2.0, Qt::DashLine, Qt::FlatCap);
    pointille.setDashPattern({1.0, 1.0});
    painter.setPen(pointille);
    painter.drawLine(QPointF(16, 4), QPointF(16, 28));
    painter.restore();
}

QImage talvinorLogoImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintTalvinorLogo(painter, size);
    painter.end();
    return image;
}

QIcon talvinorIcon() {
    // The sizes a window manager shows; desktops take the larger ones from the installed icon
    // files, and painting those here would only slow the start.
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(talvinorLogoImage(size)));
    return icon;
}

} // namespace talvinor
