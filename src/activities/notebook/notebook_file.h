// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/notebook/activity_record.h"
#include "activities/notebook/notebook_check.h"

#include <string>
#include <variant>
#include <vector>

namespace talvinor::activities {

// A notebook opened from a file: the notebook, or every problem found, each a line
// « FICHIER:LIGNE:COLONNE: message » (« FICHIER: message » when the file itself cannot be read),
// the file named as it was given.
using CahierOuvert = std::variant<Cahier, std::vector<std::string>>;

CahierOuvert ouvreLeCahier(const std::string& chemin, Verification verification);

} // namespace talvinor::activities
