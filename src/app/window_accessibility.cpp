// SPDX-License-Identifier: GPL-3.0-or-later
// How the window's controls read to assistive technology.
#include "activities/assistive_technology.h"
#include "app/form1.h"
#include "figures/accessibility/figure_accessibility.h"

namespace talvinor {

void Form1::nameControlsForAssistiveTechnology() {
    // First, before anything asks how the palette reads: Qt keeps the first answer.
    activities::makePaletteReadable(*Frame1, *this, flow_);
    for (int n = 1; n <= flow_.nombre(); ++n)
        figureControl(n).setAccessibleName(QStringLiteral(u"Figure de l'activité %1").arg(n));
    // The focus holder is where the keyboard rests at start-up and after each check.
    PictTab->setAccessibleName(QStringLiteral("Talvinor"));
    PictTab->setAccessibleDescription(
        QStringLiteral(u"Tab\u00A0: aller aux activités, puis à la figure et au bouton de test"));
    PictDonc->setAccessibleDescription(QStringLiteral(u"Démonstration"));
    PictLogo->setAccessibleName(QStringLiteral("Talvinor"));
    // The current figure, told as the flow tells it at each change, without reading the others'
    // figures before the first picture.
    for (int n = 1; n <= flow_.nombre(); ++n)
        figureControl(n).accessibility().setCurrent(n == ExoAffiche);
}

} // namespace talvinor
