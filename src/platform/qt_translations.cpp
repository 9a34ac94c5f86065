// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QtGlobal>

namespace talvinor::platform {

// Switches the default locale and Qt's own texts to French on construction and undoes both on
// destruction. previousLocale_ is default-constructed before this body runs, so it already holds
// the locale the destructor puts back.
FrenchQtTranslations::FrenchQtTranslations() {
    const QLocale french(QLocale::French, QLocale::France);
    QLocale::setDefault(french);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // A failed load skips the install, so loaded_ is true only when both steps worked.
    loaded_ = qtbase_.load(french, QStringLiteral("qtbase"), QStringLiteral("_"), folder) &&
              QCoreApplication::installTranslator(&qtbase_);
    if (!loaded_)
        qWarning("Talvinor\u00A0: les traductions françaises de Qt manquent dans %s, les menus "
                 "standard restent en anglais (paquet qt6-translations-l10n)",
                 qUtf8Printable(folder));
}

FrenchQtTranslations::~FrenchQtTranslations() {
    if (loaded_)
        QCoreApplication::removeTranslator(&qtbase_);
    QLocale::setDefault(previousLocale_);
}

} // namespace talvinor::platform
