#include "figures/interaction/pointer_reach.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace talvinor::figures {

double millimetresInPixels(const QWidget& widget, double millimetres) {
    double dpi = 0.0;
    if (const QScreen* screen = widget.screen()) {
        dpi = screen->physicalDotsPerInch();
        if (!std::isfinite(dpi) || dpi < 20.0)
            dpi = screen->logicalDotsPerInch();
    }
    if (!std::isfinite(dpi) || dpi < 20.0)
        dpi = 96.0;
    return millimetres / 25.4 * dpi;
}

double pointerReach(const QWidget& widget, double grabRadius) {
    return std::max(grabRadius, millimetresInPixels(widget, minimumReachMillimetres));
}

} // namespace talvinor::figures
