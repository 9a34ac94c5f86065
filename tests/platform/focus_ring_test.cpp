// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/focus_ring.h"
#include "platform/graphical_button.h"
#include "platform/vb_color.h"
#include "platform/vb_label.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

namespace talvinor::platform {
namespace {

double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ring stands out at least 3 to 1 (WCAG's non-text contrast) against every colour a
// focused control or its surroundings can have: the window, the palette's four states, the grey
// window buttons, the test button, the figure's paper, a dialog's white.
TEST(FocusRing, ContrastsWithEveryBackColour) {
    const QColor backs[] = {toQColor(0x00F0FBFFu), toQColor(0x00FFCCC8u), toQColor(0x00E0E0E0u),
                            toQColor(0x00C0FFC0u), QColor(255, 254, 246), QColor(Qt::white)};
    for (const QColor& back : backs)
        EXPECT_GE(contrast(focusRingColour(), back), 3.0) << back.name().toStdString();
    EXPECT_GE(focusRingWidth, 2);
}

// Qt's own buttons get the same ring, drawn over their face while they have the focus.
TEST(FocusRing, DrawnOverAStockWidgetWhileFocused) {
    QWidget window;
    window.resize(120, 60);
    auto* button = new QToolButton(&window);
    button->setGeometry(10, 10, 40, 30);
    button->setFocusPolicy(Qt::TabFocus);
    addFocusRing(*button);
    addFocusRing(*button);
    window.show();
    QApplication::setActiveWindow(&window);
    button->setFocus(Qt::TabFocusReason);
    const QImage focused = button->grab().toImage();
    EXPECT_EQ(focused.pixelColor(1, 15), focusRingColour());
    EXPECT_EQ(focused.pixelColor(2, 15), focusRingColour());
    EXPECT_NE(focused.pixelColor(3, 15), focusRingColour());
    EXPECT_EQ(button->children().size(), 1) << "one ring painter only";
    button->clearFocus();
    EXPECT_NE(button->grab().toImage().pixelColor(1, 15), focusRingColour());
}

// The title buttons are named by what their signs mean; Space and Enter press any button.
TEST(GraphicalButtonKeys, SignsAreNamedAndKeysPress) {
    GraphicalButton button;
    button.setSymbolMode(true);
    for (const auto& [sign, name] : {std::pair{"0", u"Réduire"}, std::pair{"1", u"Agrandir"},
                                     std::pair{"2", u"Restaurer"}, std::pair{"r", u"Quitter"}}) {
        button.setCaption(QString::fromLatin1(sign));
        EXPECT_EQ(button.accessibleName(), QString::fromUtf16(name)) << sign;
    }
    GraphicalButton test;
    test.setCaption(QStringLiteral("Tester le dessin"));
    EXPECT_TRUE(test.accessibleName().isEmpty()) << "read by its caption";
    int clicks = 0;
    QObject::connect(&test, &QAbstractButton::clicked, [&] { ++clicks; });
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&test, &press);
    }
    QKeyEvent withCtrl(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(&test, &withCtrl);
    EXPECT_EQ(clicks, 2);
}

// A key a label's handler uses stops there; any other goes on to the parent.
TEST(LabelKeys, AUsedKeyStopsAtTheLabel) {
    VbLabel label;
    QObject::connect(&label, &VbLabel::keyDown, [](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Right)
            key = 0;
    });
    QKeyEvent used(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&label, &used);
    EXPECT_TRUE(used.isAccepted());
    QKeyEvent passed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&label, &passed);
    EXPECT_FALSE(passed.isAccepted());
}

} // namespace
} // namespace talvinor::platform
