// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

namespace talvinor::activities {

// What the pupil is shown for one activity. Texts are mark-up for the typesetters; the proof
// pieces are held exactly as they are handed to the proof panel, their line ends included.
struct Activite {
    std::int16_t numero;
    QString legende;
    QString titre;
    QString consigne;
    // The button reads "Avoir le résumé" and the check always passes.
    bool observation;
    // Once solved, hypothesis and proof quote a measure of the figure; the fixed texts are empty.
    bool mesureVivante;
    QString hypothese;
    QString si;
    QString alors;
    QString donc;
};

inline constexpr std::int16_t nombreActivites = 15;

// Activity n, for n = 1..15.
const Activite& activite(std::int16_t numero);

// Whether n names one of the fifteen activities.
constexpr bool estActivite(int numero) {
    return numero >= 1 && numero <= nombreActivites;
}

} // namespace talvinor::activities
