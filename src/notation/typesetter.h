// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notation/surface.h"

#include <QString>

namespace talvinor::notation {

// Writes an instruction (mark-up text: "_" subscript, "." decimal comma before a digit, "°",
// "//" parallel sign, "^" angle hat, "=" long equals, CR new line, U+00A0 unbreakable blank)
// into the instruction panel: clears it, then sets the text from the top, wrapping at blanks.
// Uses the panel's FontSize as the base size. The pen stays where the text ended.
void EcritConsigne(Surface& panel, const QString& hypo);

} // namespace talvinor::notation
