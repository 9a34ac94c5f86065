// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPointerEvent;
class QWidget;

namespace talvinor::figures {

// The least distance on the screen within which a tool takes what the pointer aims at.
constexpr double minimumReachMillimetres = 2.5;

// A length on the screen the widget stands on, in its logical pixels, from the screen's physical
// size (its logical resolution when the screen reports no believable size).
double millimetresToPixels(double millimetres, const QWidget& widget);

// How near the pointer must come to an object for a tool to take it: as near as a drag needs to
// take a point (grabRadius), and never nearer than minimumReachMillimetres.
double pointerReach(const QWidget& widget, double grabRadius);

// How near a press must come to what it takes: the mouse's radius, and never less than a
// fingertip (4 mm) for a finger or 2.5 mm for a pen.
double pickRadiusFor(const QPointerEvent& event, const QWidget& widget, double mouseRadius);

} // namespace talvinor::figures
