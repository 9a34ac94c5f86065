// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdint>

namespace talvinor::platform {

// Colours are written &H00BBGGRR&: from the high byte down, 0, blue, green, red. Values with the
// high bit set name a system colour by its index in the low byte (&H80000008& is the window text).
using VbColor = std::uint32_t;

QColor toQColor(VbColor colour);
VbColor fromQColor(const QColor& colour);

constexpr VbColor vbRgb(int red, int green, int blue) {
    return static_cast<VbColor>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}

} // namespace talvinor::platform
