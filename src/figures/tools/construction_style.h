// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/style.h"

#include <string>
#include <string_view>

namespace talvinor::figures {

// The colour words the pupil may give to their objects, by the argument of the menu entries.
std::string_view pupilColourWord(int index);

// The attribute words of a style, in the figure's order: colour, name position, mark, hiding.
// Empty for the default style.
std::string styleWords(const geometry::Style& style);

// The attribute line that gives the object that style ("   Objet dessinable X, particularités:
// …"); empty for the default style, which no line can restore.
std::string attributeLine(const std::string& nameOrNotation, const geometry::Style& style);

} // namespace talvinor::figures
