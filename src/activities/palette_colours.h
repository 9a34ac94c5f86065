// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/vb_color.h"

namespace talvinor::activities {

// The palette label states besides rest, which is the window's own back colour.
inline constexpr platform::VbColor couleurSurvol = 0x00FFCCC8u;
inline constexpr platform::VbColor couleurEssaye = 0x00E0E0E0u;
inline constexpr platform::VbColor couleurResolu = 0x00C0FFC0u;
// Label text: dark blue, red while the clicked activity loads.
inline constexpr platform::VbColor texteNormal = 0x00400000u;
inline constexpr platform::VbColor texteChargement = platform::vbRgb(255, 0, 0);

} // namespace talvinor::activities
