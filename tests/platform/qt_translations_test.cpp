// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_translations.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace talvinor::platform {
namespace {

using testing::ElementsAre;

// An action's text as the menu shows it, without the mnemonic's ampersand and the shortcut.
QString shown(const QAction* action) {
    // An action's text may hold its shortcut after a tab, so "Cou&per\tCtrl+X" comes out as
    // "Couper".
    QString text = action->text().section(u'\t', 0, 0);
    text.remove(u'&');
    return text;
}

QStringList contextMenuTexts() {
    // A new field and menu are made on each call, because the texts are translated when the menu
    // is created. The same function can thus show the labels with the translations loaded and
    // after they are gone.
    QLineEdit field(QStringLiteral("Nom"));
    field.selectAll();
    // The caller owns the menu Qt returns. Declared after the field, it is destroyed before it.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << shown(action);
    return texts;
}

TEST(FrenchQtTranslations, TextFieldContextMenuIsFrench) {
    const FrenchQtTranslations translations;
    ASSERT_TRUE(translations.loaded());
    EXPECT_THAT(contextMenuTexts(), ElementsAre(u"Annuler", u"Rétablir", u"Couper", u"Copier",
                                                u"Coller", u"Supprimer", u"Tout sélectionner"));
}

TEST(FrenchQtTranslations, StandardButtonsAndShortcutNamesAreFrench) {
    const FrenchQtTranslations translations;
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // A style may put a mnemonic in the button's text, so the ampersand is removed before
    // comparing.
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), u"Annuler");
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toString(QKeySequence::NativeText),
              u"Ctrl+Maj+Z");
}

TEST(FrenchQtTranslations, FrenchIsTheDefaultLocaleWhileLoaded) {
    const QLocale before;
    {
        const FrenchQtTranslations translations;
        EXPECT_EQ(QLocale().language(), QLocale::French);
        EXPECT_EQ(QLocale().toString(2.5), u"2,5");
    }
    // The block's end has destroyed the translations, so the default locale must equal the one
    // saved before it.
    EXPECT_EQ(QLocale(), before);
    EXPECT_NE(contextMenuTexts().front(), u"Annuler");
}

} // namespace
} // namespace talvinor::platform
