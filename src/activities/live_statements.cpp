// SPDX-License-Identifier: GPL-3.0-or-later
// The hypothesis and proof of a solved activity that quotes a measure of its figure, following
// it while the pupil moves the points.
#include "activities/activity_flow.h"
#include "activities/solved_texts.h"
#include "activities/spoken_activity.h"
#include "figures/figure_control.h"
#include "notation/picture_box.h"

#include <utility>

namespace talvinor::activities {

double ActivityFlow::lisLaMesure(int n, const MesureCitee& mesure) {
    figures::FigureControl& figure = fenetre_.Figure(n);
    FigureOperations& op = fenetre_.operations();
    op.recharger_texte(figure, op.texte_actuel(figure));
    return op.valeur_reelle(figure, QString::fromStdString(mesure.nom));
}

void ActivityFlow::Timer1_Timer() {
    const std::int16_t n = NumExo;
    const Activite& a = activite(n);
    if (!a.mesure)
        return;
    const double v = lisLaMesure(n, *a.mesure);
    const QString cite = texteDeLaMesure(*a.mesure, v);
    if (v == DerniereMesure) {
        // The move rests: the measure it ends on is said once, if it is not the one last said.
        if (std::exchange(mesureADire_, false) && cite != mesureDite_) {
            mesureDite_ = cite;
            fenetre_.annonce(ditMesure(a, textesResolus(a, cite)));
        }
        return;
    }
    // The first writing after a loading is part of what the loading says.
    mesureADire_ = DerniereMesure >= 0.0;
    if (!mesureADire_)
        mesureDite_ = cite;
    const TextesResolus t = textesResolus(a, cite);
    fenetre_.EcritConsigne(t.hypothese);
    ecritPreuve(t, fenetre_.controls().PictDonc,
                [this](const QString& piece, std::int16_t Reprise) {
                    fenetre_.EcritRésumé(piece, Reprise);
                });
    DerniereMesure = v;
}

TextesResolus ActivityFlow::textesAffiches(int n) {
    const Activite& a = activite(n);
    if (!a.mesure)
        return textesResolus(a);
    const double v =
        n == NumExo && DerniereMesure >= 0.0 ? DerniereMesure : lisLaMesure(n, *a.mesure);
    return textesResolus(a, texteDeLaMesure(*a.mesure, v));
}

} // namespace talvinor::activities
