// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/notebook/activity_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvinor::activities {

// A place in a notebook: 1-based line, and column in characters of that line.
struct PositionDansLeCahier {
    int ligne = 0;
    int colonne = 0;
    bool operator==(const PositionDansLeCahier&) const = default;
};

// What is wrong in a notebook, where, in French.
struct ProblemeDeCahier {
    PositionDansLeCahier ou;
    std::string message;
    bool operator==(const ProblemeDeCahier&) const = default;
};

// Where the parts of one activity stand in its notebook, for the messages about them.
struct OrigineDActivite {
    PositionDansLeCahier activite{};
    // The notebook's line of the figure's first line.
    int premiereLigneDeFigure = 0;
    std::vector<PositionDansLeCahier> tests{};
    // Each line of each completion send.
    std::vector<std::vector<PositionDansLeCahier>> completion{};
    std::vector<PositionDansLeCahier> solution{};
    // Where each text of the activity begins (the texts in the order of the notebook's fields).
    std::vector<std::pair<PositionDansLeCahier, std::u16string Activite::*>> textes{};
};

struct CahierLu {
    Cahier cahier;
    std::vector<OrigineDActivite> origines;
    // Empty when the notebook reads; then cahier holds all of it.
    std::vector<ProblemeDeCahier> problemes;
};

// Reads a notebook's text (a UTF-8 byte mark at its start is skipped). Every problem found is
// told, in the order of the text; a notebook with problems is not to be used.
CahierLu litLeCahier(std::string_view texte);

} // namespace talvinor::activities
