// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/figure_control.h"

#include <QString>
#include <cstdint>

namespace talvinor::activities {

// The five operations the activities ask of a figure. The window hands them on to its figure
// controls; whoever builds a window of its own may answer for the figures.
class FigureOperations {
public:
    virtual ~FigureOperations() = default;
    virtual void ajouter_texte(figures::FigureControl& figure, const QString& lines) = 0;
    virtual std::int16_t resultat_test(figures::FigureControl& figure, const QString& test) = 0;
    virtual QString texte_actuel(figures::FigureControl& figure) = 0;
    virtual void recharger_texte(figures::FigureControl& figure, const QString& text) = 0;
    virtual double valeur_reelle(figures::FigureControl& figure, const QString& name) = 0;
};

} // namespace talvinor::activities
