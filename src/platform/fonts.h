// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace talvinor::platform {

// The font the window asks for by its design name, with the substitutes this system has:
// "Comic Sans MS" is drawn with Comic Neue, "MS Sans Serif" with the system's sans-serif face;
// any other family is asked for as it is. Point sizes keep their fraction (8.25, 6.75) and the
// font is always rendered antialiased.
QFont vbFont(const QString& family, double pointSize);

// The family vbFont really asks the font system for.
QString substituteFamily(const QString& family);

} // namespace talvinor::platform
