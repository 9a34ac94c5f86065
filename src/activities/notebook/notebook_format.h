// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/notebook/activity_record.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace talvinor::activities {

// A notebook (« cahier ») is a UTF-8 text of lines « champ : valeur ». The value runs from the
// colon, one blank after it left out, to the end of the line, blanks included. A line that
// starts with « | » goes on with the field above it on a new line of its text (one blank after
// the « | » left out). Lines that start with « # » and blank lines are comments. The figure is
// written as the figure language has it, after a line « figure : » and up to its line « Fin de
// la figure ». See the README for a whole example.

enum class Champ {
    Cahier,
    Activite,
    Consigne,
    Observation,
    Mesure,
    Hypothese,
    Si,
    Alors,
    AlorsALaSuite,
    Donc,
    Test,
    Indice,
    Completion,
    Solution,
    Figure,
};

struct DescriptionDeChamp {
    Champ champ;
    // As the notebook writes it; the form without accents is read too.
    std::string_view nom;
    std::string_view sansAccents;
    // A pupil's text of the activity, when the field is one.
    std::u16string Activite::*texte = nullptr;
    // Whether the field comes once in an activity, and whether « | » lines go on with it.
    bool unique = true;
    bool continuable = false;
};

// Every field, in the order a notebook writes them.
std::span<const DescriptionDeChamp> champsDuCahier();
const DescriptionDeChamp& descriptionDe(Champ champ);

inline constexpr std::string_view finDeLaFigure = "Fin de la figure";
inline constexpr std::string_view oui = "oui";
inline constexpr std::string_view non = "non";
inline constexpr std::string_view genreLongueur = "longueur";
inline constexpr std::string_view genreAngle = "angle";
// What a completion line's condition is written with: « complétion si tst1 = 1 : … ».
inline constexpr std::string_view motSi = "si";
inline constexpr std::string_view egal = "=";
inline constexpr std::string_view different = "≠";

// A notebook file is read whole; beyond this size it is refused.
inline constexpr std::size_t tailleMaximaleDuCahier = 1024 * 1024;
// Beyond this length a line is refused.
inline constexpr std::size_t longueurMaximaleDeLigne = 10000;

} // namespace talvinor::activities
