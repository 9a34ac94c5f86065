// SPDX-License-Identifier: GPL-3.0-or-later
// Loading an activity: its instruction and test button while unsolved, its hypothesis and proof
// once solved.
#include "activities/catalogue.h"
#include "activities/palette_colours.h"
#include "app/form1.h"
#include "platform/events.h"

namespace talvinor {

using namespace activities;

void Form1::ChargeExo() {
    Timer1->setInterval(0);
    DerniereMesure = -1.0;
    PictHypo->setVisible(false);
    PictDonc->setVisible(false);
    CmdTest->setVisible(false);
    platform::repaintNow(*this);
    EcritRésumé(QString(), 0);
    PictHypo->setAutoRedraw(true);
    PictHypo->Cls();
    PictHypo->setAutoRedraw(false);

    const Activite& a = activite(NumExo);
    figures::FigureControl& figure = Figure(NumExo);
    if (LblNumAct(NumExo - 1).BackColor() == couleurResolu) {
        QString hypo;
        if (a.mesureVivante) {
            // The live statements write both panels from the first tick, called below.
            Timer1->setInterval(400);
        } else {
            hypo = a.hypothese;
            EcritRésumé(a.si, 0);
            EcritRésumé(a.alors, -1);
            EcritRésumé(a.donc, -1);
        }
        EcritConsigne(hypo);
        PictHypo->setVisible(true);
        PictDonc->setVisible(true);
    } else {
        if (a.observation)
            figure.Tag = QStringLiteral("Avoir le résumé");
        EcritConsigne(a.consigne);
        PictHypo->setVisible(true);
        if (figure.Tag.isEmpty())
            figure.Tag = QStringLiteral("Tester le dessin");
        CmdTest->setCaption(figure.Tag);
        CmdTest->setVisible(true);
    }
    if (Timer1->Interval() > 0)
        Timer1_Timer();
    platform::repaintNow(*this);
    // Clicks, resizes and ticks waiting now run inside this loading; each of them loads from
    // scratch, so nothing here is used after this point.
    platform::processPendingEventsOnce();
}

} // namespace talvinor
