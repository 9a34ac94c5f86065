// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vb_color.h"

#include <QGuiApplication>
#include <QPalette>

namespace talvinor::platform {

namespace {
constexpr VbColor systemColourBit = 0x80000000u;

// The system colours the window's design names, by their index in the low byte.
QPalette::ColorRole systemRole(VbColor index) {
    switch (index) {
    case 0x05:
        return QPalette::Base;
    case 0x08:
        return QPalette::WindowText;
    case 0x0F:
        return QPalette::Button;
    case 0x12:
        return QPalette::ButtonText;
    default:
        return QPalette::Window;
    }
}
} // namespace

QColor toQColor(VbColor colour) {
    if (colour & systemColourBit)
        return QGuiApplication::palette().color(systemRole(colour & 0xFF));
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                  static_cast<int>(colour >> 16 & 0xFF));
}

VbColor fromQColor(const QColor& colour) {
    return vbRgb(colour.red(), colour.green(), colour.blue());
}

} // namespace talvinor::platform
