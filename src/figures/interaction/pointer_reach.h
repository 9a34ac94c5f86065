#pragma once

class QWidget;

namespace talvinor::figures {

// The least distance on the screen within which the pointer takes what it aims at.
constexpr double minimumReachMillimetres = 2.5;

// Pixels of the widget that make that many millimetres on its screen, by the screen's physical
// density (the logical one, then 96 dots per inch, when the screen tells none).
double millimetresInPixels(const QWidget& widget, double millimetres);

// How near the pointer must come to an object for a tool to take it: as near as a drag needs to
// take a point (grabRadius), and never nearer than minimumReachMillimetres.
double pointerReach(const QWidget& widget, double grabRadius);

} // namespace talvinor::figures
