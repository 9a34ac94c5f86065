// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting an activity in the palette and switching to it.
#include "activities/activity_flow.h"

#include "activities/palette_colours.h"
#include "activities/solved_texts.h"
#include "figures/accessibility/figure_accessibility.h"
#include "figures/figure_control.h"
#include "platform/graphical_button.h"
#include "platform/vb_label.h"
#include "platform/vb_timer.h"

namespace talvinor::activities {

ActivityFlow::ActivityFlow(const Cahier& cahier, ActivityWindow& fenetre)
    : cahier_(cahier), fenetre_(fenetre) {
}

const Activite& ActivityFlow::activite(int n) const {
    return cahier_.activites.at(static_cast<std::size_t>(n - 1));
}

bool ActivityFlow::resolue(int n) {
    return fenetre_.LblNumAct(n - 1).BackColor() == couleurResolu;
}

void ActivityFlow::LblNumAct_Click(std::int16_t Index) {
    if (Index + 1 == NumExo)
        return;
    platform::VbLabel& quittee = fenetre_.LblNumAct(NumExo - 1);
    quittee.setForeColor(texteNormal);
    quittee.setBorderStyle(0);
    // The button reads "Tester à nouveau le dessin" only for an unsolved activity whose check
    // has failed.
    const platform::GraphicalButton& bouton = fenetre_.controls().CmdTest;
    if (!bouton.isHidden() && bouton.Caption().contains(u"nouveau"))
        quittee.setBackColor(couleurEssaye);
    fenetre_.LblNumAct(Index).setForeColor(texteChargement);
    fenetre_.LblNumAct(Index).setBorderStyle(1);
    // The keyboard's place in the palette follows the selected activity, however it was
    // selected, so that Space opens what the ring shows.
    if (quittee.hasFocus() || paletteAuClavier())
        fenetre_.LblNumAct(Index).setFocus(Qt::OtherFocusReason);
    NumExo = static_cast<std::int16_t>(Index + 1);
    ChangeExo();
}

bool ActivityFlow::paletteAuClavier() {
    for (int i = 0; i < nombre(); ++i) {
        if (fenetre_.LblNumAct(i).hasFocus())
            return true;
    }
    return false;
}

void ActivityFlow::ChangeExo() {
    if (ExoAffiche == NumExo)
        return;
    fenetre_.controls().Timer1.setInterval(0);
    const std::int16_t precedente = ExoAffiche;
    ExoAffiche = NumExo;
    fenetre_.Figure(NumExo).ZOrder();
    annonceLaFigure(precedente);
    aAnnoncer_ = AnnonceDuChargement::Ouverture;
    ChargeExo();
    // NumExo is read again: a click handled while loading may have selected another activity.
    fenetre_.LblNumAct(NumExo - 1).setForeColor(texteNormal);
}

void ActivityFlow::annonceLaFigure(std::int16_t precedente) {
    // Only these two change: asking the others would read figures the pupil has not opened.
    fenetre_.Figure(precedente).accessibility().setCurrent(false);
    fenetre_.Figure(ExoAffiche).accessibility().setCurrent(true);
}

} // namespace talvinor::activities
