// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/events.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace talvinor::platform {
namespace {

class CountingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(Events, RepaintNowPaintsBeforeReturning) {
    CountingWidget widget;
    widget.resize(40, 30);
    widget.show();
    processPendingEventsOnce();
    const int before = widget.paints;
    repaintNow(widget);
    EXPECT_EQ(widget.paints, before + 1);
}

TEST(Events, ProcessPendingEventsOnceRunsWhatIsWaiting) {
    int handled = 0;
    QTimer::singleShot(0, [&handled] { ++handled; });
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&handled] { ++handled; }, Qt::QueuedConnection);
    processPendingEventsOnce();
    EXPECT_EQ(handled, 2);
}

// A handler that posts more work does not keep the round going: what it posts waits for the
// next round, so a loading that lets events run always comes back.
TEST(Events, ProcessPendingEventsOnceLeavesWhatIsPostedMeanwhileForLater) {
    int first = 0;
    int second = 0;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            ++first;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&second] { ++second; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    processPendingEventsOnce();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    processPendingEventsOnce();
    EXPECT_EQ(second, 1);
}

} // namespace
} // namespace talvinor::platform
