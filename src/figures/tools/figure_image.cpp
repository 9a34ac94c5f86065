#include "figures/tools/figure_image.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace talvinor::figures {

QImage figureImage(QWidget& control) {
    const double ratio = copiedImageRatio * std::max(1.0, control.devicePixelRatioF());
    const QSize pixels(static_cast<int>(std::ceil(control.width() * ratio)),
                       static_cast<int>(std::ceil(control.height() * ratio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    control.render(&image);
    image.setDevicePixelRatio(1.0);
    const QScreen* screen = control.screen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    const int dotsPerMetre = static_cast<int>(std::lround(dpi * ratio / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

} // namespace talvinor::figures
