#include "figures/figure_control.h"

namespace talvinor::figures {

// Placeholder until the engine-backed control lands: keeps the text, evaluates nothing.
FigureControl::FigureControl(QWidget* parent) : QWidget(parent), TwipGeometry(this) {
    setToolTip(QStringLiteral(" Clique sur la figure pour l'activer "));
}

FigureControl::~FigureControl() = default;

QString FigureControl::textedelafigure() const {
    return text_;
}

void FigureControl::setTextedelafigure(const QString& text) {
    text_ = text;
}

void FigureControl::ajouter_texte(const QString& lines) {
    text_ += QLatin1Char('\r') + lines;
}

std::int16_t FigureControl::resultat_test(const QString&) {
    return 1;
}

QString FigureControl::texte_actuel() const {
    return text_;
}

void FigureControl::recharger_texte(const QString& text) {
    text_ = text;
}

double FigureControl::valeur_reelle(const QString&) {
    return 0.0;
}

} // namespace talvinor::figures
