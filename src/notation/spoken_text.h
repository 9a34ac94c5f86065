// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notation/character_loop.h"

#include <QString>

namespace talvinor::notation {

// A mark-up text as words a screen reader can say, the way the typesetters show it: the hat of
// an angle becomes « angle » before its three letters (left out when the text already says
// angle), "//" becomes « parallèle à », a subscript is written on the line, a decimal point
// before a digit is a comma, ">=" (proof panel) is "≥", CR ends a line and U+00A0 is a blank.
QString spokenText(const QString& markup, PanelRules rules);

} // namespace talvinor::notation
