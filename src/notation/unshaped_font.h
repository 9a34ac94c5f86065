// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace talvinor::notation {

// The font as the surfaces measure and print with it: antialiased, without kerning or shaping,
// so that a text is exactly as wide as the sum of its characters' widths.
inline QFont unshapedFont(QFont font) {
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferNoShaping));
    font.setKerning(false);
    return font;
}

} // namespace talvinor::notation
