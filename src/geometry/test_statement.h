// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/model.h"

namespace talvinor::geometry {

// resultat_test: 0 when the statement holds, 1 when it does not, 2 when it cannot be read.
int evaluateTest(const FigureModel& model, std::string_view statement, Diagnostic* why);

} // namespace talvinor::geometry
