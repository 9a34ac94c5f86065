// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notation/surface.h"

#include <QString>
#include <cstdint>

namespace talvinor::notation {

// Writes one piece of a proof into the proof panel, with the instruction's mark-up plus ">" and
// ">=" drawn as strokes, and wrapping that leaves room for a long "=". Reprise 0 clears the
// panel and starts at the top; any other value continues from the pen, so a proof is built from
// several calls. The pen stays where the piece ended.
void EcritRésumé(Surface& panel, const QString& conclusion, std::int16_t Reprise);

} // namespace talvinor::notation
