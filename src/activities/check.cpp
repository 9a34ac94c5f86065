// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the pupil's drawing by the activity's own test statements.
#include "activities/activity_flow.h"
#include "activities/check_acknowledgement.h"
#include "activities/palette_colours.h"
#include "activities/spoken_activity.h"
#include "figures/figure_control.h"
#include "notation/picture_box.h"
#include "platform/graphical_button.h"
#include "platform/vb_label.h"

namespace talvinor::activities {

// The check passes only when every statement holds. Results are not summed in 16 bits: two
// failing results that cancel out (1 and -1) or a sum that wraps to 0 must still fail. An
// activity with no statement to ask passes only when it is an observation.
bool ActivityFlow::dessinJuste(const Activite& a, QStringList& indices) {
    if (a.observation)
        return true;
    figures::FigureControl& figure = fenetre_.Figure(NumExo);
    bool toutTient = !a.tests.empty();
    for (const TestDuDessin& test : a.tests) {
        if (fenetre_.operations().resultat_test(figure, QString::fromStdString(test.enonce)) != 0) {
            toutTient = false;
            if (!test.indice.empty())
                indices.push_back(QString::fromStdU16String(test.indice));
        }
    }
    return toutTient;
}

// The hints of the statements that failed, under the figure where the proof will come.
void ActivityFlow::montreLesIndices(const QStringList& indices) {
    if (indices.isEmpty())
        return;
    fenetre_.EcritRésumé(u"Indice\u00A0: "_qs + indices.join(u"\rIndice\u00A0: "_qs), 0);
    fenetre_.controls().PictDonc.setVisible(true);
}

void ActivityFlow::CmdTest_Click() {
    const ActivityControls c = fenetre_.controls();
    c.CmdTest.setVisible(false);
    c.PictTab.setFocus();
    fenetre_.repaintNow();

    figures::FigureControl& figure = fenetre_.Figure(NumExo);
    QStringList indices;
    if (!dessinJuste(activite(NumExo), indices)) {
        c.CmdTest.setCaption(QStringLiteral("Tester à nouveau le dessin"));
        figure.Tag = c.CmdTest.Caption();
        montreLesIndices(indices);
        c.CmdTest.setVisible(true);
        c.AccuseTest.acknowledge(figure.geometry(), false);
        // The hints shown under the figure are read after the verdict.
        fenetre_.annonce(ditEchec(indices.isEmpty() ? QString() : c.PictDonc.reading()));
        return;
    }
    fenetre_.LblNumAct(NumExo - 1).setBackColor(couleurResolu);
    c.AccuseTest.acknowledge(figure.geometry(), true);
    CompleteExo();
    aAnnoncer_ = AnnonceDuChargement::Reussite;
    ChargeExo();
}

} // namespace talvinor::activities
