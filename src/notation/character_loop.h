// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notation/surface.h"

#include <QString>

namespace talvinor::notation {

// Where the instruction panel and the proof panel differ in setting a text.
struct PanelRules {
    // Wrap a word holding "=" when it would not fit with the room its long "=" takes.
    bool roomForLongEquals;
    // Draw ">" and ">=" as strokes instead of printing ">".
    bool strokedGreaterSigns;
};

inline constexpr PanelRules instructionPanel{false, false};
inline constexpr PanelRules proofPanel{true, true};

// Sets a mark-up text character by character from the pen, wrapping at blanks. fs is the base
// font size and h the line height, both taken by the caller once for the whole call.
void setMarkupText(Surface& panel, const QString& text, double fs, float h, PanelRules rules);

} // namespace talvinor::notation
