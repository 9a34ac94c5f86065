// The hypothesis and proof of activities 3, 7, 9 and 10, which quote a measure of the figure
// and follow it while the pupil moves the points.
#include "activities/figure_operations.h"
#include "activities/number_text.h"
#include "app/form1.h"

namespace talvinor {

void Form1::Timer1_Timer() {
    const std::int16_t n = NumExo;
    if (n != 3 && n != 7 && n != 9 && n != 10)
        return;
    figures::FigureControl& figure = Figure(n);
    activities::FigureOperations& op = *Operations;
    op.recharger_texte(figure, op.texte_actuel(figure));
    const bool longueur = n == 3 || n == 7;
    const double v =
        op.valeur_reelle(figure, longueur ? QStringLiteral("xd") : QStringLiteral("v1"));
    if (v == DerniereMesure)
        return;
    const QString m = activities::texteNombre(v, !longueur && v >= 100.0 ? 5 : 4);
    const QChar cr(u'\r');
    // A little air before the conclusion of the angle proofs, whose letters carry hats.
    const auto descendAvantDonc = [this] {
        PictDonc->setCurrentY(
            static_cast<float>(PictDonc->CurrentY() + 0.4 * PictDonc->TextHeight(u"|"_qs)));
    };

    switch (n) {
    case 3:
        EcritConsigne(u"On sait que [A'B'] est le symétrique de [AB] par rapport à (d)"_qs + cr +
                      u"et que  AB="_qs + m + u" cm"_qs);
        EcritRésumé(u"Si deux segments sont symétriques par rapport à une droite,"_qs + cr, 0);
        EcritRésumé(u"alors ils ont la même longueur."_qs + cr, -1);
        EcritRésumé(u"Donc A'B'="_qs + m + u" cm"_qs, -1);
        break;
    case 7:
        EcritConsigne(u"On sait que [A'B'] est le symétrique de [AB] par rapport à O"_qs + cr +
                      u"et que  AB="_qs + m + u" cm"_qs);
        EcritRésumé(u"Si deux segments sont symétriques par rapport à un centre,"_qs + cr, 0);
        EcritRésumé(u"alors ils ont la même longueur."_qs + cr, -1);
        EcritRésumé(u"Donc A'B'="_qs + m + u" cm"_qs, -1);
        break;
    case 9:
        EcritConsigne(
            u"On sait que B^AC et E^DF sont symétriques par rapport à (d) et que B^AC="_qs + m +
            u"°"_qs);
        EcritRésumé(u"Si deux angles sont symétriques par rapport à une droite,"_qs + cr, 0);
        EcritRésumé(u"alors ils ont la même mesure."_qs + cr, -1);
        descendAvantDonc();
        EcritRésumé(u"Donc  E^DF="_qs + m + u"°"_qs, -1);
        break;
    default:
        EcritConsigne(u"On sait que B^AC et E^DF sont symétriques par rapport à O et que B^AC="_qs +
                      m + u"°"_qs);
        EcritRésumé(u"Si deux angles sont symétriques par rapport à un centre,"_qs + cr, 0);
        EcritRésumé(u"alors ils ont la même mesure."_qs + cr, -1);
        descendAvantDonc();
        EcritRésumé(u"Donc  E^DF="_qs + m + u"°"_qs, -1);
        break;
    }
    DerniereMesure = v;
}

} // namespace talvinor
