// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/interaction/pointer_reach.h"

#include <QPointerEvent>
#include <QPointingDevice>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace talvinor::figures {

namespace {
// Converts millimetres into a widget's logical pixels and derives pointer radii from them. Both
// radius functions go through millimetresToPixels() and keep the larger of the caller's radius and
// the converted length, so a dense screen can widen a radius but not narrow it.
constexpr double millimetresPerInch = 25.4;
constexpr double fingerReach = 4.0;
constexpr double penReach = minimumReachMillimetres;
} // namespace

double millimetresToPixels(double millimetres, const QWidget& widget) {
    const QScreen* screen = widget.screen();
    double dpi = screen ? screen->physicalDotsPerInch() : 0.0;
    // Projectors and some drivers report no size or a size of a few millimetres.
    if (!(dpi >= 30.0 && dpi <= 1000.0))
        dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // At 96 dots per inch, 2.5 mm gives 2.5 / 25.4 * 96, about 9.4 pixels.
    return millimetres / millimetresPerInch * dpi;
}

double pointerReach(const QWidget& widget, double grabRadius) {
    return std::max(grabRadius, millimetresToPixels(minimumReachMillimetres, widget));
}

double pickRadiusFor(const QPointerEvent& event, const QWidget& widget, double mouseRadius) {
    const QPointingDevice* device = event.pointingDevice();
    // Without a device, as for device types not listed below, the event counts as a mouse.
    if (!device)
        return mouseRadius;
    switch (device->type()) {
    case QInputDevice::DeviceType::TouchScreen:
        return std::max(mouseRadius, millimetresToPixels(fingerReach, widget));
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
        return std::max(mouseRadius, millimetresToPixels(penReach, widget));
    default:
        return mouseRadius;
    }
}

} // namespace talvinor::figures
