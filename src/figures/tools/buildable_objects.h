// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/figure.h"

#include <cstddef>
#include <set>
#include <string>

namespace talvinor::figures {

// The figure with what its tools can build now added to it, so that the framing shows it: each
// tool the figure allows that builds an object, run once on every choice of different objects
// its steps may take, its result named as the tool proposes. The first step takes what the tool
// acts on, anything it may take; the later steps take the tool's fixed elements (the axis, the
// centre, the line to project on), so only objects that no move of the pupil displaces, and any
// transformation the pupil may use: an image through a point the pupil moves (A's through B)
// lands up to twice a reach away, and framing it would shrink the figure for a construction no
// activity asks for. What can only be built from built objects is left out, and past maxBuilt
// constructions the rest too, so that the framing stays cheap.
geometry::Figure withBuildableObjects(const geometry::Figure& figure,
                                      const std::set<std::string>& pupilObjects);

inline constexpr std::size_t maxBuilt = 64;

} // namespace talvinor::figures
