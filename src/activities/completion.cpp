// SPDX-License-Identifier: GPL-3.0-or-later
// The lines that turn a solved drawing into the finished figure.
#include "activities/activity_flow.h"
#include "figures/figure_control.h"
#include "platform/vb_timer.h"

#include <map>

namespace talvinor::activities {

void ActivityFlow::CompleteExo() {
    fenetre_.controls().Timer1.setInterval(0);
    figures::FigureControl& figure = fenetre_.Figure(NumExo);
    FigureOperations& op = fenetre_.operations();
    const Activite& a = activite(NumExo);

    // The values the sends depend on are read once, on the figure as the pupil left it,
    // recomputed, before anything changes it.
    std::map<std::string, double> lues;
    for (const EnvoiDeCompletion& envoi : a.completion) {
        if (!envoi.condition || lues.contains(envoi.condition->valeur))
            continue;
        if (lues.empty())
            op.recharger_texte(figure, op.texte_actuel(figure));
        lues[envoi.condition->valeur] =
            op.valeur_reelle(figure, QString::fromStdString(envoi.condition->valeur));
    }
    for (const EnvoiDeCompletion& envoi : a.completion) {
        if (const auto& si = envoi.condition) {
            const bool egale = lues[si->valeur] == si->egaleA;
            if (egale != si->siEgale)
                continue;
        }
        op.ajouter_texte(figure, QString::fromStdString(envoi.lignes));
    }
    // Every figure ends with its construction tools closed.
    op.ajouter_texte(figure, QStringLiteral("Options interdites: 2,3,4,5,6"));
    op.recharger_texte(figure, op.texte_actuel(figure));
}

} // namespace talvinor::activities
