// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/expression.h"
#include "geometry/line_cursor.h"

#include <cstddef>
#include <string>
#include <unordered_map>

namespace talvinor::geometry {

class FigureModel;

constexpr int kMaxExpressionDepth = 64;
constexpr std::size_t kMaxExpressionNodes = 512;

// Reads an expression at the cursor, resolving names against the model (through `scope`
// first, inside a macro). Stops before the first character that cannot continue it.
bool readExpression(LineCursor& c, const FigureModel& model,
                    const std::unordered_map<std::string, int>* scope, Expr& out);

} // namespace talvinor::geometry
