// SPDX-License-Identifier: GPL-3.0-or-later
// The hypothesis and proof of activities 3, 7, 9 and 10, which quote a measure of the figure
// and follow it while the pupil moves the points.
#include "activities/figure_operations.h"
#include "activities/solved_texts.h"
#include "app/form1.h"

namespace talvinor {

void Form1::Timer1_Timer() {
    const std::int16_t n = NumExo;
    if (!activities::quoteUneMesure(n))
        return;
    figures::FigureControl& figure = Figure(n);
    activities::FigureOperations& op = *Operations;
    op.recharger_texte(figure, op.texte_actuel(figure));
    const double v = op.valeur_reelle(figure, activities::nomDeLaMesure(n));
    if (v == DerniereMesure)
        return;
    const activities::TextesResolus t =
        activities::textesResolus(n, activities::texteDeLaMesure(n, v));
    EcritConsigne(t.hypothese);
    activities::ecritPreuve(t, *PictDonc, [this](const QString& piece, std::int16_t Reprise) {
        EcritRésumé(piece, Reprise);
    });
    DerniereMesure = v;
}

} // namespace talvinor
