// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

namespace talvinor::platform {

// Qt's own texts in French whatever the machine's locale, since the program speaks French
// only: context menus, standard buttons and shortcut names come from Qt's French catalogue,
// and French is the default locale. Both hold while the object lives; its end puts back the
// locale and texts there were.
class FrenchQtTranslations {
public:
    FrenchQtTranslations();
    ~FrenchQtTranslations();
    FrenchQtTranslations(const FrenchQtTranslations&) = delete;
    FrenchQtTranslations& operator=(const FrenchQtTranslations&) = delete;

    // Whether Qt's French catalogue was found and installed.
    bool loaded() const { return loaded_; }

private:
    QLocale previousLocale_;
    QTranslator qtbase_;
    bool loaded_ = false;
};

} // namespace talvinor::platform
