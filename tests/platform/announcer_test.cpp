// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace talvinor::platform {
namespace {

void settle() {
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
}

void makeActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    for (int round = 0; !window.isActiveWindow() && round < 10000; ++round)
        QApplication::processEvents();
}

// Assistive technology that starts listening, as the accessibility bridge tells Qt.
struct Listening {
    Listening() { QAccessible::setActive(true); }
    ~Listening() { QAccessible::setActive(false); }
};

TEST(Announcer, NothingIsMadeWhileNoAssistiveTechnologyListens) {
    QWidget window;
    makeActive(window);
    Announcer announcer(window);
    announcer.announce(QStringLiteral("Bonjour"));
    settle();
    EXPECT_TRUE(announcer.told().isEmpty());
}

// The message told is the last one given: those not told yet give way to it, and the focus
// moves of the moment are told before it.
TEST(Announcer, AMessageNotToldYetGivesWayToTheNext) {
    QWidget window;
    makeActive(window);
    Announcer announcer(window);
    const Listening listening;
    announcer.announce(QStringLiteral("premier"));
    announcer.announce(QStringLiteral("second"));
    EXPECT_TRUE(announcer.told().isEmpty()) << "told within the event that asked";
    settle();
    EXPECT_EQ(announcer.told(), QStringLiteral("second"));
    announcer.announce(QString());
    settle();
    EXPECT_EQ(announcer.told(), QStringLiteral("second")) << "an empty message was told";
}

// What was said while the program started, before the screen reader was heard of, or before
// the window was active, is told once both are there.
TEST(Announcer, AMessageWaitsForTheListenerAndTheWindow) {
    QWidget window;
    Announcer announcer(window);
    announcer.announce(QStringLiteral("Activité 1"));
    const Listening listening;
    settle();
    EXPECT_TRUE(announcer.told().isEmpty()) << "told to a window the pupil is not in";
    makeActive(window);
    settle();
    EXPECT_EQ(announcer.told(), QStringLiteral("Activité 1"));
}

} // namespace
} // namespace talvinor::platform
