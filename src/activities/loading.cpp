// SPDX-License-Identifier: GPL-3.0-or-later
// Loading an activity: its instruction and test button while unsolved, its hypothesis and proof
// once solved.
#include "activities/activity_flow.h"
#include "activities/solved_texts.h"
#include "activities/spoken_activity.h"
#include "figures/figure_control.h"
#include "notation/picture_box.h"
#include "platform/graphical_button.h"
#include "platform/vb_timer.h"

#include <utility>

namespace talvinor::activities {

void ActivityFlow::ChargeExo() {
    const ActivityControls c = fenetre_.controls();
    c.Timer1.setInterval(0);
    DerniereMesure = -1.0;
    c.PictHypo.setVisible(false);
    c.PictDonc.setVisible(false);
    c.CmdTest.setVisible(false);
    fenetre_.repaintNow();
    fenetre_.EcritRésumé(QString(), 0);
    c.PictHypo.setAutoRedraw(true);
    c.PictHypo.Cls();
    c.PictHypo.setAutoRedraw(false);

    const Activite& a = activite(NumExo);
    figures::FigureControl& figure = fenetre_.Figure(NumExo);
    c.PictHypo.setAccessibleDescription(resolue(NumExo) ? QStringLiteral(u"Hypothèse")
                                                        : QStringLiteral("Consigne"));
    if (resolue(NumExo)) {
        QString hypo;
        if (a.mesure) {
            // The live statements write both panels from the first tick, called below.
            c.Timer1.setInterval(400);
        } else {
            const TextesResolus t = textesResolus(a);
            hypo = t.hypothese;
            fenetre_.EcritRésumé(t.si, 0);
            fenetre_.EcritRésumé(t.alors, -1);
            fenetre_.EcritRésumé(t.donc, -1);
        }
        fenetre_.EcritConsigne(hypo);
        c.PictHypo.setVisible(true);
        c.PictDonc.setVisible(true);
    } else {
        if (a.observation)
            figure.Tag = QStringLiteral("Avoir le résumé");
        fenetre_.EcritConsigne(QString::fromStdU16String(a.consigne));
        c.PictHypo.setVisible(true);
        if (figure.Tag.isEmpty())
            figure.Tag = QStringLiteral("Tester le dessin");
        c.CmdTest.setCaption(figure.Tag);
        c.CmdTest.setVisible(true);
    }
    if (c.Timer1.Interval() > 0)
        Timer1_Timer();
    annonceLeChargement();
    fenetre_.repaintNow();
    // Clicks, resizes and ticks waiting now run inside this loading; each of them loads from
    // scratch, so nothing here is used after this point.
    fenetre_.runWaitingEvents();
}

void ActivityFlow::annonceLeChargement() {
    const AnnonceDuChargement annonce = std::exchange(aAnnoncer_, AnnonceDuChargement::Rien);
    const ActivityControls c = fenetre_.controls();
    const QString& consigne = c.PictHypo.reading();
    const QString& preuve = c.PictDonc.reading();
    switch (annonce) {
    case AnnonceDuChargement::Ouverture:
        fenetre_.annonce(ditOuverture(NumExo, activite(NumExo), resolue(NumExo), consigne, preuve));
        break;
    case AnnonceDuChargement::Reussite:
        fenetre_.annonce(ditReussite(activite(NumExo), consigne, preuve));
        break;
    case AnnonceDuChargement::Rien:
        break;
    }
}

} // namespace talvinor::activities
