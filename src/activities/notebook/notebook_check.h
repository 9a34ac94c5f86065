// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/notebook/notebook_reader.h"

#include <vector>

namespace talvinor::activities {

// How far a notebook that reads is checked against the figure engine.
enum class Verification {
    // What opening it needs: each figure loads, each test statement and each completion line
    // is understood, the quoted measure is a number of the figure.
    Ouverture,
    // That, and what its author needs: an activity to do is not right at its start position,
    // and its solution, when it has one, makes it right.
    Complete,
};

// The problems of the activities of a notebook read without problem, in the notebook's order.
std::vector<ProblemeDeCahier> verifieLeCahier(const CahierLu& lu, Verification verification);

} // namespace talvinor::activities
