// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_identity.h"

#include <QGuiApplication>
#include <QString>

namespace talvinor {

// Hands out the build's TALVINOR_VERSION as text, and sets the same version on the application
// beside its name and desktop entry id.
std::string_view programVersion() {
    return TALVINOR_VERSION;
}

void nameApplication() {
    QGuiApplication::setApplicationName(QStringLiteral("Talvinor"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TALVINOR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.talvinor.Talvinor"));
}

} // namespace talvinor
