// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/figure_image.h"

#include "figures/drawing/scene_print.h"
#include "figures/interaction/interaction_mode.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace talvinor::figures {

// Paints the current scene into a white image larger than the control, then records a resolution
// that cancels the enlargement. The painter's block ends before the resolution is set and the
// image returned.
QImage figureImage(ModeHost& host) {
    const QWidget& control = host.widget();
    const double ratio = copiedImageRatio * std::max(1.0, control.devicePixelRatioF());
    const QSize pixels(static_cast<int>(std::ceil(control.width() * ratio)),
                       static_cast<int>(std::ceil(control.height() * ratio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const QSizeF size = control.size();
        const SceneMetrics& metrics = host.sceneMetrics();
        const Scene scene = buildScene(host.drawItems(), host.viewMapping(), size, metrics, nullptr,
                                       host.raisedMarks());
        paintSceneInto(painter, QRectF(QPointF(0.0, 0.0), QSizeF(pixels)), size, scene, metrics);
    }
    const QScreen* screen = control.screen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // Converts dots per inch to dots per metre, scaled like the pixels: 96 dpi at ratio 2 gives
    // 7559. A control 96 pixels wide becomes 192 pixels, still about one inch.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi * ratio / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

} // namespace talvinor::figures
