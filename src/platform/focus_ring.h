// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

namespace talvinor::platform {

// The ring every control shows while it has the keyboard focus: a dark blue line
// focusRingWidth pixels wide, which stands out at least 5 to 1 against every back colour of the
// window (its cream, the palette's states, the grey buttons, the figure's paper, white).
QColor focusRingColour();
inline constexpr int focusRingWidth = 2;

// Draws the ring just inside the rectangle, one pixel in from its edge, so that a border drawn
// on the edge itself stays visible.
void paintFocusRing(QPainter& painter, const QRect& area);

// Draws the ring over a widget that paints its own face (Qt's buttons, fields, tool buttons)
// whenever it has the focus. The ring is drawn after the widget's own painting.
void addFocusRing(QWidget& widget);

} // namespace talvinor::platform
