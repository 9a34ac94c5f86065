// SPDX-License-Identifier: GPL-3.0-or-later
// The palette: lighting the label under the pointer, selecting an activity and switching to it.
#include "activities/assistive_technology.h"
#include "activities/palette_colours.h"
#include "app/form1.h"

namespace talvinor {

using namespace activities;

void Form1::RemetAuRepos() {
    for (int i = 1; i <= 15; ++i) {
        if (LblNumAct(i - 1).BackColor() == couleurSurvol)
            LblNumAct(i - 1).setBackColor(BackColor());
    }
}

void Form1::LblNumAct_MouseMove(std::int16_t Index) {
    // A label already lit, attempted or solved is left alone, and so are the others.
    if (LblNumAct(Index).BackColor() != BackColor())
        return;
    RemetAuRepos();
    LblNumAct(Index).setBackColor(couleurSurvol);
}

void Form1::Frame1_MouseMove() {
    RemetAuRepos();
}

void Form1::Form_MouseMove() {
    RemetAuRepos();
    Form_MouseMoveFenetre();
}

void Form1::LblNumAct_Click(std::int16_t Index) {
    if (Index + 1 == NumExo)
        return;
    platform::VbLabel& quittee = LblNumAct(NumExo - 1);
    quittee.setForeColor(texteNormal);
    quittee.setBorderStyle(0);
    // The button reads "Tester à nouveau le dessin" only for an unsolved activity whose check
    // has failed.
    if (!CmdTest->isHidden() && CmdTest->Caption().contains(u"nouveau"))
        quittee.setBackColor(couleurEssaye);
    LblNumAct(Index).setForeColor(texteChargement);
    LblNumAct(Index).setBorderStyle(1);
    NumExo = static_cast<std::int16_t>(Index + 1);
    ChangeExo();
}

void Form1::ChangeExo() {
    if (ExoAffiche == NumExo)
        return;
    Timer1->setInterval(0);
    ExoAffiche = NumExo;
    Figure(NumExo).ZOrder();
    announceCurrentFigure(*this);
    ChargeExo();
    // NumExo is read again: a click handled while loading may have selected another activity.
    LblNumAct(NumExo - 1).setForeColor(texteNormal);
}

} // namespace talvinor
