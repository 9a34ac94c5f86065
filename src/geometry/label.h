// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/figure.h"
#include "geometry/model.h"

namespace talvinor::geometry {

// A label text with \val(N,k)\ replaced by the value of N with k decimals and a decimal comma,
// and \hat(PQR)\ given as its own run.
std::vector<LabelRun> resolveLabel(std::string_view text, const FigureModel& model);

} // namespace talvinor::geometry
