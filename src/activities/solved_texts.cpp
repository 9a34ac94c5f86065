#include "activities/solved_texts.h"

#include "activities/catalogue.h"
#include "activities/number_text.h"

namespace talvinor::activities {

namespace {
bool mesureUneLongueur(std::int16_t numero) {
    return numero == 3 || numero == 7;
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
    const QChar cr(u'\r');
    switch (numero) {
    case 3:
        return {u"On sait que [A'B'] est le symétrique de [AB] par rapport à (d)"_qs + cr +
                    u"et que  AB="_qs + m + u" cm"_qs,
                u"Si deux segments sont symétriques par rapport à une droite,"_qs + cr,
                u"alors ils ont la même longueur."_qs + cr, u"Donc A'B'="_qs + m + u" cm"_qs,
                false};
    case 7:
        return {u"On sait que [A'B'] est le symétrique de [AB] par rapport à O"_qs + cr +
                    u"et que  AB="_qs + m + u" cm"_qs,
                u"Si deux segments sont symétriques par rapport à un centre,"_qs + cr,
                u"alors ils ont la même longueur."_qs + cr, u"Donc A'B'="_qs + m + u" cm"_qs,
                false};
    case 9:
        return {u"On sait que B^AC et E^DF sont symétriques par rapport à (d) et que B^AC="_qs + m +
                    u"°"_qs,
                u"Si deux angles sont symétriques par rapport à une droite,"_qs + cr,
                u"alors ils ont la même mesure."_qs + cr, u"Donc  E^DF="_qs + m + u"°"_qs, true};
    case 10:
        return {u"On sait que B^AC et E^DF sont symétriques par rapport à O et que B^AC="_qs + m +
                    u"°"_qs,
                u"Si deux angles sont symétriques par rapport à un centre,"_qs + cr,
                u"alors ils ont la même mesure."_qs + cr, u"Donc  E^DF="_qs + m + u"°"_qs, true};
    default: {
        const Activite& a = activite(numero);
        return {a.hypothese, a.si, a.alors, a.donc, false};
    }
    }
}

} // namespace talvinor::activities
