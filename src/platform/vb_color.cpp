#include "platform/vb_color.h"

#include <QGuiApplication>
#include <QPalette>

namespace talvinor::platform {

namespace {
constexpr VbColor systemColourBit = 0x80000000u;
constexpr VbColor windowTextIndex = 8;
} // namespace

QColor toQColor(VbColor colour) {
    if (colour & systemColourBit) {
        const QPalette palette = QGuiApplication::palette();
        return (colour & 0xFF) == windowTextIndex ? palette.color(QPalette::WindowText)
                                                  : palette.color(QPalette::Window);
    }
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                  static_cast<int>(colour >> 16 & 0xFF));
}

VbColor fromQColor(const QColor& colour) {
    return vbRgb(colour.red(), colour.green(), colour.blue());
}

} // namespace talvinor::platform
