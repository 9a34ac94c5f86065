#pragma once

class QPointerEvent;
class QWidget;

namespace talvinor::figures {

// A length on the screen the widget stands on, in its logical pixels, from the screen's physical
// size (its logical resolution when the screen reports no believable size).
double millimetresToPixels(double millimetres, const QWidget& widget);

// How near a press must come to what it takes: the mouse's radius, and never less than a
// fingertip (4 mm) for a finger or 2.5 mm for a pen.
double pickRadiusFor(const QPointerEvent& event, const QWidget& widget, double mouseRadius);

} // namespace talvinor::figures
