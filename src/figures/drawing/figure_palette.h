// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/style.h"

#include <QColor>

namespace talvinor::figures {

// The figure's colours: a light background, a dark default ink, and one fixed readable shade
// for each named colour of the figure language.
QColor backgroundColour();
QColor defaultInk();
// The ink of an object: its named colour, its "couleur RVB", or the default ink.
QColor inkOf(const geometry::Style& style);
// True for "blanc": such points are snapping handles, meant to vanish on the background.
bool isWhite(const geometry::Style& style);

} // namespace talvinor::figures
