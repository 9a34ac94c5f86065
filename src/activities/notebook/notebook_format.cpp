// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/notebook/notebook_format.h"

#include <array>

namespace talvinor::activities {

namespace {

// Drives both the reading and the writing of a notebook: one row per field gives its two
// spellings, the pupil's text it fills, if any, and whether it may repeat or go on over « | »
// lines. The rows live in static storage, so the reader can keep pointers to them and compare
// fields by address.
constexpr std::array<DescriptionDeChamp, 15> champs{{
    {Champ::Cahier, "cahier", "cahier"},
    {Champ::Activite, "activité", "activite"},
    {Champ::Consigne, "consigne", "consigne", &Activite::consigne, true, true},
    {Champ::Observation, "observation", "observation"},
    {Champ::Mesure, "mesure", "mesure"},
    {Champ::Hypothese, "hypothèse", "hypothese", &Activite::hypothese, true, true},
    {Champ::Si, "si", "si", &Activite::si, true, true},
    {Champ::Alors, "alors", "alors", &Activite::alors, true, true},
    {Champ::AlorsALaSuite, "alors à la suite", "alors a la suite"},
    {Champ::Donc, "donc", "donc", &Activite::donc, true, true},
    {Champ::Test, "test", "test", nullptr, false},
    {Champ::Indice, "indice", "indice", nullptr, false, true},
    {Champ::Completion, "complétion", "completion", nullptr, false, true},
    {Champ::Solution, "solution", "solution", nullptr, false},
    {Champ::Figure, "figure", "figure"},
}};

} // namespace

std::span<const DescriptionDeChamp> champsDuCahier() {
    return champs;
}

const DescriptionDeChamp& descriptionDe(Champ champ) {
    for (const DescriptionDeChamp& d : champs) {
        if (d.champ == champ)
            return d;
    }
    // The table has a row for each enumerator, so this answers only a value outside the enum.
    return champs.front();
}

} // namespace talvinor::activities
