#include "app/window_accessibility.h"

#include "activities/assistive_technology.h"
#include "activities/catalogue.h"
#include "app/form1.h"

namespace talvinor {

void nameControlsForAssistiveTechnology(Form1& form) {
    // First, before anything asks how the palette reads: Qt keeps the first answer.
    activities::makePaletteReadable(form);
    for (int n = 1; n <= activities::nombreActivites; ++n)
        form.Figure(n).setAccessibleName(QStringLiteral(u"Figure de l'activité %1").arg(n));
    // The focus holder is where the keyboard rests at start-up and after each check.
    form.PictTab->setAccessibleName(QStringLiteral("Talvinor"));
    form.PictTab->setAccessibleDescription(
        QStringLiteral(u"Tab\u00A0: aller aux activités, puis à la figure et au bouton de test"));
    form.PictHypo->setAccessibleDescription(QStringLiteral("Consigne"));
    form.PictDonc->setAccessibleDescription(QStringLiteral(u"Démonstration"));
    form.PictLogo->setAccessibleName(QStringLiteral("Talvinor"));
    activities::announceCurrentFigure(form);
}

} // namespace talvinor
