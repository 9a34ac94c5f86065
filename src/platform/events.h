// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace talvinor::platform {

// Paints the widget and its children now, before returning, instead of at the next event round.
void repaintNow(QWidget& widget);

// Runs one round of the event queue: every event already waiting is handled, then control comes
// back. Handlers may therefore nest inside the caller.
void processPendingEventsOnce();

// Handles what the window system has sent (exposures, frames, moves), leaving the user's input
// waiting.
void processWindowSystemEvents();

} // namespace talvinor::platform
