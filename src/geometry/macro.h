// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/line_cursor.h"
#include "geometry/statement_reader.h"

namespace talvinor::geometry {

// A line inside "Début de [X]" … "Fin de [X]": givens, constructions, then the interface and
// its prompts. The block is kept verbatim, its bad lines left out.
std::optional<Diagnostic> macroLine(FigureModel& model, std::string_view line, int lineNumber,
                                    ReadState& state);

// Applies the figure's macro through "N: words" (the cursor after "N: "); the words must match
// the interface statement, its given names standing for the figure's points and for an
// expression. Fails leaving the model as it was.
bool applyMacro(FigureModel& model, LineCursor& c, std::string_view name, bool byPupil);

} // namespace talvinor::geometry
