// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/notebook/activity_record.h"
#include "notation/surface.h"

#include <QString>
#include <cstdint>

namespace talvinor::activities {

// What a solved activity shows: its hypothesis in the instruction panel and its proof, in the
// pieces handed to the proof panel (the first clears it, the others continue), their line ends
// included.
struct TextesResolus {
    QString hypothese;
    QString si;
    QString alors;
    QString donc;
    // The angle proofs leave a little air before their conclusion, whose letters carry hats.
    bool airAvantDonc = false;
};

// The measure as it is quoted: lengths on four characters, angles of 100° and more on five.
QString texteDeLaMesure(const MesureCitee& mesure, double valeur);

// The texts of a solved activity; those of an activity that quotes a measure quote the measure
// text m.
TextesResolus textesResolus(const Activite& activite, const QString& m = QString());

// Hands the proof to the proof panel piece by piece through ecrit(text, Reprise), moving the
// panel's pen down before the conclusion when the proof leaves air there.
template <typename Ecrit>
void ecritPreuve(const TextesResolus& textes, notation::Surface& panneau, Ecrit&& ecrit) {
    ecrit(textes.si, std::int16_t{0});
    ecrit(textes.alors, std::int16_t{-1});
    if (textes.airAvantDonc)
        panneau.setCurrentY(
            static_cast<float>(panneau.CurrentY() + 0.4 * panneau.TextHeight(QStringLiteral("|"))));
    ecrit(textes.donc, std::int16_t{-1});
}

} // namespace talvinor::activities
