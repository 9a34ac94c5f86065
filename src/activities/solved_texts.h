// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notation/surface.h"

#include <QString>
#include <cstdint>

namespace talvinor::activities {

// What a solved activity shows: its hypothesis in the instruction panel and its proof, in the
// pieces handed to the proof panel (the first clears it, the others continue).
struct TextesResolus {
    QString hypothese;
    QString si;
    QString alors;
    QString donc;
    // The angle proofs leave a little air before their conclusion, whose letters carry hats.
    bool airAvantDonc = false;
};

// Whether the activity quotes a measure of its figure once solved (3, 7, 9 and 10).
bool quoteUneMesure(std::int16_t numero);
// The figure's named value that is quoted: "xd" for the lengths, "v1" for the angles.
QString nomDeLaMesure(std::int16_t numero);
// The measure as it is quoted for that activity.
QString texteDeLaMesure(std::int16_t numero, double valeur);

// The texts of a solved activity: the catalogue's, or for 3, 7, 9 and 10 those that quote the
// measure text m.
TextesResolus textesResolus(std::int16_t numero, const QString& m = QString());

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
