// SPDX-License-Identifier: GPL-3.0-or-later
// The lines that turn a solved drawing into the finished figure.
#include "activities/figure_operations.h"
#include "app/form1.h"

namespace talvinor {

namespace {

// Attribute lines begin with three blanks, as in the figure scripts.
QString etiquetteDe(std::int16_t numExo) {
    switch (numExo) {
    case 1:
        return QStringLiteral(
            "A la place de h00, afficher: A et B sont symétriques par rapport à (d)");
    case 2:
        return QStringLiteral("A la place de h00, afficher: d est la médiatrice du segment [AB]");
    case 5:
        return QStringLiteral(
            "A la place de h00, afficher: B est le symétrique de A par rapport au point O");
    default:
        return QStringLiteral("A la place de h00, afficher: O est le milieu du segment [AB]");
    }
}

} // namespace

void Form1::CompleteExo() {
    Timer1->setInterval(0);
    figures::FigureControl& figure = Figure(NumExo);
    activities::FigureOperations& op = *Operations;
    const auto envoie = [&](const QString& lignes) { op.ajouter_texte(figure, lignes); };

    switch (NumExo) {
    case 1:
    case 2:
    case 5:
    case 6:
        envoie(QStringLiteral("segment [AB]") + QChar(u'\r') +
               QStringLiteral("   Objet dessinable [AB], particularités: bleu"));
        envoie(QStringLiteral("Le point B doit coller au point A'"));
        envoie(QStringLiteral("   Objet dessinable A', particularités: non dessiné"));
        envoie(QStringLiteral("   Objet dessinable A'1, particularités: non dessiné"));
        envoie(QStringLiteral("   Objet dessinable B, particularités: marque épaisse"));
        envoie(etiquetteDe(NumExo));
        envoie(QStringLiteral("Objets libres bloqués: B"));
        break;
    case 11:
        envoie(QStringLiteral("v1 = 1"));
        envoie(QStringLiteral("tst = 1"));
        envoie(QStringLiteral("   Objet dessinable A1, particularités: rouge, marque épaisse, nom "
                              "au-dessus, nom à gauche"));
        break;
    case 12:
        envoie(QStringLiteral("Dessins limités au cadre a03: d, d'"));
        envoie(QStringLiteral(
            "   Objet dessinable a18, particularités: nom au-dessous, marque non dessinée"));
        break;
    case 13: {
        // tst1 tells which of the two contact points the pupil reached; it is read on the
        // figure as the pupil left it, recomputed.
        op.recharger_texte(figure, op.texte_actuel(figure));
        const double t = op.valeur_reelle(figure, QStringLiteral("tst1"));
        envoie(QStringLiteral("tst = 1"));
        envoie(QStringLiteral("   Objet dessinable M0, particularités: non dessiné"));
        if (t == 1.0)
            envoie(QStringLiteral("M image de M0 par la translation de vecteur vec(M0,M1)"));
        else
            envoie(QStringLiteral("M image de M0 par la translation de vecteur vec(M0,M2)"));
        envoie(QStringLiteral("   Objet dessinable M, particularités: marque épaisse"));
        break;
    }
    case 14:
        envoie(QStringLiteral("   Objet dessinable t, particularités: gris foncé"));
        envoie(QStringLiteral(
            "   Objet dessinable a20, particularités: nom à droite, marque non dessinée"));
        envoie(QStringLiteral("A la place de a20, afficher: (d)"));
        break;
    case 15:
        envoie(QStringLiteral("tst = 1"));
        envoie(QStringLiteral("P image de P0 par la translation de vecteur vec(P0,P1)"));
        envoie(QStringLiteral("   Objet dessinable P0, particularités: non dessiné"));
        envoie(QStringLiteral("   Objet dessinable P, particularités: marque épaisse"));
        break;
    default:
        break;
    }
    envoie(QStringLiteral("Options interdites: 2,3,4,5,6"));
    op.recharger_texte(figure, op.texte_actuel(figure));
}

} // namespace talvinor
