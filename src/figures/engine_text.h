// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace talvinor::figures {

// The one crossing between the engine's UTF-8 and Qt's UTF-16: every text that goes into the
// figure engine or comes out of it passes here.
inline std::string toEngine(const QString& text) {
    return text.toStdString();
}

inline QString fromEngine(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace talvinor::figures
