// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vb_timer.h"

namespace talvinor::platform {

// Relays the inner QTimer's timeouts as tick(), once setInterval() has started it.
VbTimer::VbTimer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &VbTimer::tick);
}

void VbTimer::setInterval(int milliseconds) {
    // A negative interval counts as 0: -5 stops the timer and Interval() then returns 0.
    interval_ = milliseconds < 0 ? 0 : milliseconds;
    if (interval_ == 0)
        timer_.stop();
    else
        timer_.start(interval_);
}

} // namespace talvinor::platform
