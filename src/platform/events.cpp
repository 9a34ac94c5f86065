// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/events.h"

#include <QCoreApplication>
#include <QWidget>

namespace talvinor::platform {

void repaintNow(QWidget& widget) {
    // Qt paints nothing here while the widget is hidden or its updates are disabled.
    widget.repaint();
}

void processPendingEventsOnce() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void processWindowSystemEvents() {
    // Key and mouse events stay queued for a later round that admits them.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace talvinor::platform
