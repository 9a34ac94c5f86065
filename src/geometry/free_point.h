// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/model.h"

namespace talvinor::geometry {

// The parameters of a free point, by its form (see Form): in the plane its coordinates; in a
// frame two numbers 0..1 from the lower-left corner; on a segment 0 at the first end, 1 at the
// second; on a circle the angle in radians, counter-clockwise from the direction of ox; on an
// arc 0..1 along the arc from its origin.
int parameterCount(Form form);

// Whether the form's parameters run from 0 to 1 (a frame, a segment, an arc).
bool hasUnitParams(Form form);

// The parameter within the bounds of its form (see bounds.h): 0..1, or ±kNumberLimit, a
// negligible magnitude as 0. v is not NaN.
double boundedParam(Form form, double v);

// Where the point stands for these parameters on this host (the frame, segment, circle or arc).
std::optional<Vec2> placeOf(Form form, const Value* host, const double params[2]);

// The parameters, within their bounds, of the allowed place nearest to `wanted`, a coordinate
// beyond ±kNumberLimit taken at that limit. False, the parameters unchanged, when `wanted` is
// not finite or the host is undefined.
bool nearestParams(Form form, const Value* host, Vec2 wanted, double params[2]);

// The bounding box of every place the point can reach.
Rect reachOf(Form form, const Value* host, Vec2 current);

// Default parameters of a free point that has no "Objet libre" line.
void defaultParams(Form form, double params[2]);

} // namespace talvinor::geometry
