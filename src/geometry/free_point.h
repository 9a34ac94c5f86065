#pragma once

#include "geometry/model.h"

namespace talvinor::geometry {

// The parameters of a free point, by its form (see Form): in the plane its coordinates; in a
// frame two numbers 0..1 from the lower-left corner; on a segment 0 at the first end, 1 at the
// second; on a circle the angle in radians, counter-clockwise from the direction of ox; on an
// arc 0..1 along the arc from its origin.
int parameterCount(Form form);

// Where the point stands for these parameters on this host (the frame, segment, circle or arc).
std::optional<Vec2> placeOf(Form form, const Value* host, const double params[2]);

// The parameters of the allowed place nearest to (x, y).
bool nearestParams(Form form, const Value* host, Vec2 wanted, double params[2]);

// The bounding box of every place the point can reach.
Rect reachOf(Form form, const Value* host, Vec2 current);

// Default parameters of a free point that has no "Objet libre" line.
void defaultParams(Form form, double params[2]);

} // namespace talvinor::geometry
