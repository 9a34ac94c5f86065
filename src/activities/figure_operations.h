// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/figure_control.h"

#include <QString>
#include <cstdint>

namespace talvinor::activities {

// The five operations the window asks of a figure. The window reaches its figures through this
// interface so that a test can record what is sent and answer for the figure.
class FigureOperations {
public:
    virtual ~FigureOperations() = default;
    virtual void ajouter_texte(figures::FigureControl& figure, const QString& lines) = 0;
    virtual std::int16_t resultat_test(figures::FigureControl& figure, const QString& test) = 0;
    virtual QString texte_actuel(figures::FigureControl& figure) = 0;
    virtual void recharger_texte(figures::FigureControl& figure, const QString& text) = 0;
    virtual double valeur_reelle(figures::FigureControl& figure, const QString& name) = 0;
};

// Hands every operation to the figure control itself.
class DirectFigureOperations : public FigureOperations {
public:
    void ajouter_texte(figures::FigureControl& figure, const QString& lines) override {
        figure.ajouter_texte(lines);
    }
    std::int16_t resultat_test(figures::FigureControl& figure, const QString& test) override {
        return figure.resultat_test(test);
    }
    QString texte_actuel(figures::FigureControl& figure) override { return figure.texte_actuel(); }
    void recharger_texte(figures::FigureControl& figure, const QString& text) override {
        figure.recharger_texte(text);
    }
    double valeur_reelle(figures::FigureControl& figure, const QString& name) override {
        return figure.valeur_reelle(name);
    }
};

DirectFigureOperations& directFigureOperations();

} // namespace talvinor::activities
