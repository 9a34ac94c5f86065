// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/spoken_activity.h"

#include "notation/spoken_text.h"

#include <array>

namespace talvinor::activities {

namespace {

// A panel's reading as one utterance: its lines joined, ending as a sentence does.
QString phrase(const QString& lecture) {
    // simplified() turns line ends and runs of blanks into single blanks and trims the ends, so a
    // reading of blanks alone becomes empty and gets no full stop.
    QString dit = lecture.simplified();
    if (!dit.isEmpty() && !dit.endsWith(u'.') && !dit.endsWith(u'!') && !dit.endsWith(u'?'))
        dit += u'.';
    return dit;
}

QString rubrique(const QString& nom, const QString& lecture) {
    const QString dit = phrase(lecture);
    // An empty reading drops its heading too, so that no heading is spoken with nothing after it.
    return dit.isEmpty() ? QString() : nom + QStringLiteral(u"\u00A0: ") + dit;
}

QString ensemble(std::initializer_list<QString> morceaux) {
    QString dit;
    for (const QString& m : morceaux) {
        if (m.isEmpty())
            continue;
        // Empty pieces are skipped before this point, so the blank falls only between two spoken
        // pieces.
        if (!dit.isEmpty())
            dit += u' ';
        dit += m;
    }
    return dit;
}

QString hypotheseEtPreuve(const QString& hypothese, const QString& preuve) {
    return ensemble({rubrique(QStringLiteral(u"Hypothèse"), hypothese),
                     rubrique(QStringLiteral(u"Démonstration"), preuve)});
}

// Each piece of the solved texts: where the record holds it, where the texts quote it, and how
// its panel sets it.
struct Morceau {
    // Pointers to members, so that ditMesure can look at the same piece in the record and in the
    // solved texts.
    std::u16string Activite::*brut;
    QString TextesResolus::*cite;
    notation::PanelRules regles;
};

// The order here is the order of speech: the hypothesis, then the proof from si to donc.
constexpr std::array<Morceau, 4> morceaux{{
    {&Activite::hypothese, &TextesResolus::hypothese, notation::instructionPanel},
    {&Activite::si, &TextesResolus::si, notation::proofPanel},
    {&Activite::alors, &TextesResolus::alors, notation::proofPanel},
    {&Activite::donc, &TextesResolus::donc, notation::proofPanel},
}};

} // namespace

QString ditOuverture(int numero, const Activite& a, bool resolue, const QString& consigne,
                     const QString& preuve) {
    const QString titre =
        u"Activité %1\u00A0: %2"_qs.arg(numero).arg(QString::fromStdU16String(a.titre));
    if (!resolue)
        return ensemble({titre + u'.', rubrique(QStringLiteral("Consigne"), consigne)});
    // Once the activity is solved, consigne is read out as the hypothesis, so the caller must pass
    // that panel's reading.
    return ensemble({titre + QStringLiteral(u", réussie."), hypotheseEtPreuve(consigne, preuve)});
}

QString ditEchec(const QString& indices) {
    const QString verdict = QStringLiteral(u"Ce n'est pas encore juste\u00A0: change le dessin, "
                                           u"puis teste-le à nouveau.");
    return indices.isEmpty() ? verdict : verdict + u' ' + indices;
}

QString ditReussite(const Activite& a, const QString& hypothese, const QString& preuve) {
    const QString verdict = a.observation ? QStringLiteral(u"Voici le résumé.")
                                          : QStringLiteral(u"Bravo, c'est juste\u00A0!");
    return ensemble({verdict, hypotheseEtPreuve(hypothese, preuve)});
}

QString ditMesure(const Activite& a, const TextesResolus& t) {
    const std::u16string_view marque = marqueDeLaMesure;
    QString dit;
    for (const Morceau& m : morceaux) {
        // The mark is looked for in the record because the solved texts already hold the measure
        // in its place.
        if ((a.*m.brut).find(marque) == std::u16string::npos)
            continue;
        // What was gathered so far goes back in as the first piece; on the first match it is empty
        // and adds no blank.
        dit = ensemble({dit, phrase(notation::spokenText(t.*m.cite, m.regles))});
    }
    // Empty when no piece of the record holds the mark.
    return dit;
}

} // namespace talvinor::activities
