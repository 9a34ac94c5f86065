// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/solved_texts.h"

#include "activities/catalogue.h"
#include "activities/number_text.h"

namespace talvinor::activities {

namespace {

const QChar cr(u'\r');

bool mesureUneLongueur(std::int16_t numero) {
    return numero == 3 || numero == 7;
}

// The axial symmetry (about "(d)", "une droite") and the central one (about "O", "un centre")
// keep lengths and angles in sentences that differ only by these words.
TextesResolus longueurGardee(const QString& autour, const QString& genre, const QString& m) {
    return {u"On sait que [A'B'] est le symétrique de [AB] par rapport à "_qs + autour + cr +
                u"et que  AB="_qs + m + u" cm"_qs,
            u"Si deux segments sont symétriques par rapport à "_qs + genre + u","_qs + cr,
            u"alors ils ont la même longueur."_qs + cr, u"Donc A'B'="_qs + m + u" cm"_qs, false};
}

TextesResolus angleGarde(const QString& autour, const QString& genre, const QString& m) {
    return {u"On sait que B^AC et E^DF sont symétriques par rapport à "_qs + autour +
                u" et que B^AC="_qs + m + u"°"_qs,
            u"Si deux angles sont symétriques par rapport à "_qs + genre + u","_qs + cr,
            u"alors ils ont la même mesure."_qs + cr, u"Donc  E^DF="_qs + m + u"°"_qs, true};
}

} // namespace

bool quoteUneMesure(std::int16_t numero) {
    return mesureUneLongueur(numero) || numero == 9 || numero == 10;
}

QString nomDeLaMesure(std::int16_t numero) {
    return mesureUneLongueur(numero) ? QStringLiteral("xd") : QStringLiteral("v1");
}

QString texteDeLaMesure(std::int16_t numero, double valeur) {
    return texteNombre(valeur, !mesureUneLongueur(numero) && valeur >= 100.0 ? 5 : 4);
}

TextesResolus textesResolus(std::int16_t numero, const QString& m) {
    switch (numero) {
    case 3:
        return longueurGardee(u"(d)"_qs, u"une droite"_qs, m);
    case 7:
        return longueurGardee(u"O"_qs, u"un centre"_qs, m);
    case 9:
        return angleGarde(u"(d)"_qs, u"une droite"_qs, m);
    case 10:
        return angleGarde(u"O"_qs, u"un centre"_qs, m);
    default: {
        const Activite& a = activite(numero);
        return {a.hypothese, a.si, a.alors, a.donc, false};
    }
    }
}

} // namespace talvinor::activities
