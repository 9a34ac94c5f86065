// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the pupil's drawing by the figure's own test statements.
#include "activities/check_acknowledgement.h"
#include "activities/figure_operations.h"
#include "activities/palette_colours.h"
#include "app/form1.h"
#include "platform/events.h"

#include <initializer_list>

namespace talvinor {

using namespace activities;

namespace {

// The check passes only when every statement holds. Results are not summed in 16 bits: two
// failing results that cancel out (1 and -1) or a sum that wraps to 0 must still fail.
std::int16_t valeurDuTest(FigureOperations& operations, figures::FigureControl& figure,
                          std::initializer_list<const char16_t*> tests) {
    bool toutTient = true;
    for (const char16_t* test : tests) {
        if (operations.resultat_test(figure, QString::fromUtf16(test)) != 0)
            toutTient = false;
    }
    return toutTient ? 0 : 1;
}

} // namespace

void Form1::CmdTest_Click() {
    CmdTest->setVisible(false);
    PictTab->setFocus();
    platform::repaintNow(*this);

    figures::FigureControl& figure = Figure(NumExo);
    std::int16_t valeur = 1;
    switch (NumExo) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 11:
    case 13:
    case 15:
        valeur = valeurDuTest(*Operations, figure, {u"Teste égalité des valeurs de tst et 1"});
        break;
    case 3:
    case 7:
        valeur = valeurDuTest(*Operations, figure,
                              {u"Teste égalité de a'0 et A'", u"Teste égalité de b'0 et B'",
                               u"Teste existence d'un objet [A'B']"});
        break;
    case 4:
    case 8:
        valeur = valeurDuTest(*Operations, figure,
                              {u"Teste égalité de a'0 et A'", u"Teste égalité de b'0 et B'",
                               u"Teste égalité de c'0 et C'"});
        break;
    case 9:
    case 10:
        valeur = 0;
        break;
    case 12:
        valeur = valeurDuTest(*Operations, figure, {u"Teste égalité de d' et a17"});
        break;
    case 14:
        valeur =
            valeurDuTest(*Operations, figure,
                         {u"Teste point M sur d", u"Teste orthogonalité des droites (OM) et d"});
        break;
    default:
        break;
    }

    if (valeur != 0) {
        CmdTest->setCaption(QStringLiteral("Tester à nouveau le dessin"));
        figure.Tag = CmdTest->Caption();
        CmdTest->setVisible(true);
        AccuseTest->acknowledge(figure.geometry(), false);
        return;
    }
    LblNumAct(NumExo - 1).setBackColor(couleurResolu);
    AccuseTest->acknowledge(figure.geometry(), true);
    CompleteExo();
    ChargeExo();
}

} // namespace talvinor
