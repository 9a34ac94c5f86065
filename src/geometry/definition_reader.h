// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/form_reader.h"
#include "geometry/line_cursor.h"
#include "geometry/model.h"

#include <optional>
#include <string>

namespace talvinor::geometry {

// Reads a definition after "N ": one of the statement forms. Names go through `scope` first
// when given (inside a macro, where "point donné" and "réel donné" are allowed).
bool readDefinition(LineCursor& c, const FigureModel& model, const Scope* scope, bool inMacro,
                    Definition& out);
// Reads "e [unit]" after "N = ".
bool readNumberDefinition(LineCursor& c, const FigureModel& model, Definition& out);
// Reads "Droite (PQ)", "Segment [PQ]" or "Demi-droite [PQ)"; the notation names the object.
// NoForm when the line is none of them.
Reading readUnnamed(LineCursor& c, const FigureModel& model, Definition& out);

// Applies a definition under the replacement rule. Returns the object's index, or fails
// (cycle, reserved name, a change of kind under dependents) leaving the model as it was.
std::optional<int> define(FigureModel& model, Definition d, std::string source, bool byPupil,
                          LineCursor& c);

// Only blanks are left on the line; otherwise "fin de ligne attendue".
bool atLineEnd(LineCursor& c);

} // namespace talvinor::geometry
