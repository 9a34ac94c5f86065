// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/solved_texts.h"

#include "activities/number_text.h"

namespace talvinor::activities {

namespace {

// Builds what a solved activity shows by putting the measure's text wherever the record's texts
// hold the measure mark. texteDeLaMesure makes that text from a number; textesResolus quotes it in
// the four pieces and adds their line ends.
const QChar cr(u'\r');

QString cite(const std::u16string& texte, const QString& m) {
    QString q = QString::fromStdU16String(texte);
    q.replace(QString::fromUtf16(marqueDeLaMesure.data(),
                                 static_cast<qsizetype>(marqueDeLaMesure.size())),
              m);
    return q;
}

} // namespace

QString texteDeLaMesure(const MesureCitee& mesure, double valeur) {
    // The point counts as a character: an angle of 123.456 gives "123.4", one of 45.678 gives
    // "45.67".
    const bool angleLarge = mesure.genre == GenreDeMesure::Angle && valeur >= 100.0;
    return texteNombre(valeur, angleLarge ? 5 : 4);
}

TextesResolus textesResolus(const Activite& a, const QString& m) {
    TextesResolus t{cite(a.hypothese, m), cite(a.si, m), cite(a.alors, m) + cr, cite(a.donc, m),
                    a.mesure && a.mesure->genre == GenreDeMesure::Angle};
    if (!a.alorsALaSuite)
        t.si += cr;
    return t;
}

} // namespace talvinor::activities
