// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include <QFontDatabase>

namespace talvinor::platform {

// Turns a design font name into one to ask the system for, then builds an antialiased QFont from
// it. Names are compared whole, ignoring case.
QString substituteFamily(const QString& family) {
    if (family.compare(u"Comic Sans MS", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Comic Neue");
    if (family.compare(u"MS Sans Serif", Qt::CaseInsensitive) == 0)
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return family;
}

QFont vbFont(const QString& family, double pointSize) {
    QFont font(substituteFamily(family));
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    font.setStyleStrategy(QFont::PreferAntialias);
    // QFont rejects sizes of zero or less, so such a size leaves the default one.
    if (pointSize > 0.0)
        font.setPointSizeF(pointSize);
    return font;
}

} // namespace talvinor::platform
