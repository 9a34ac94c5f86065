// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/notebook/notebook_writer.h"

#include "activities/notebook/notebook_format.h"
#include "activities/notebook/unicode_text.h"
#include "geometry/text_util.h"

namespace talvinor::activities {

namespace {

// « nom : valeur », each further line of the value on a « | » line under the colon.
void champ(std::string& out, std::string_view nom, std::string_view valeur) {
    // Counts the name in UTF-16 units rather than bytes, so accents do not push the « | » out of
    // line. « hypothèse » has 10 bytes and 9 units: 10 + 1 - 1 gives 10 blanks, which puts the « |
    // » under the colon.
    const std::size_t colonne = nom.size() + 1 - (nom.size() - versUtf16(nom).size());
    std::size_t debut = 0;
    for (bool premiere = true;; premiere = false) {
        const std::size_t fin = valeur.find('\r', debut);
        // On the last line fin is npos, and substr cuts the oversized length at the end of the
        // value.
        const std::string_view ligne = valeur.substr(debut, fin - debut);
        if (premiere)
            out.append(nom).append(" :");
        else
            out.append(colonne, ' ').append("|");
        // The reader takes away one blank after the colon or the « | », so a text that begins with
        // a blank gets it back intact. An empty line gets none.
        if (!ligne.empty())
            out.append(" ").append(ligne);
        out += '\n';
        if (fin == std::string_view::npos)
            return;
        debut = fin + 1;
    }
}

void champ(std::string& out, Champ c, std::string_view valeur) {
    champ(out, descriptionDe(c).nom, valeur);
}

void texte(std::string& out, Champ c, const std::u16string& valeur) {
    champ(out, c, versUtf8(valeur));
}

// Writes the fields in the table's order. Those that are false or absent are left out.
void activite(std::string& out, const Activite& a) {
    out += '\n';
    texte(out, Champ::Activite, a.titre);
    texte(out, Champ::Consigne, a.consigne);
    if (a.observation)
        champ(out, Champ::Observation, oui);
    if (a.mesure) {
        const std::string_view genre =
            a.mesure->genre == GenreDeMesure::Angle ? genreAngle : genreLongueur;
        champ(out, Champ::Mesure, std::string(genre) + " " + a.mesure->nom);
    }
    texte(out, Champ::Hypothese, a.hypothese);
    texte(out, Champ::Si, a.si);
    texte(out, Champ::Alors, a.alors);
    if (a.alorsALaSuite)
        champ(out, Champ::AlorsALaSuite, oui);
    texte(out, Champ::Donc, a.donc);
    for (const TestDuDessin& t : a.tests) {
        champ(out, Champ::Test, t.enonce);
        // Must follow its own test directly, because the reader gives an « indice » to the latest
        // test.
        if (!t.indice.empty())
            texte(out, Champ::Indice, t.indice);
    }
    for (const EnvoiDeCompletion& e : a.completion) {
        std::string nom(descriptionDe(Champ::Completion).nom);
        // The condition goes into the field's name, before the colon: « complétion si tst1 = 1 : …
        // ».
        if (const auto& si = e.condition) {
            nom += " " + std::string(motSi) + " " + si->valeur + " " +
                   std::string(si->siEgale ? egal : different) + " " +
                   geometry::formatNumber(si->egaleA);
        }
        champ(out, nom, e.lignes);
    }
    for (const std::string& pas : a.solution)
        champ(out, Champ::Solution, pas);
    // The empty value leaves « figure : » alone on its line, as the reader requires.
    champ(out, Champ::Figure, {});
    // The closing line is not added here: it comes from the figure's own text, where the reader
    // stores it.
    for (const std::string_view ligne : geometry::splitLines(a.figure))
        out.append(ligne).append("\n");
}

} // namespace

std::string ecritLeCahier(const Cahier& cahier) {
    std::string out =
        "# Cahier d'activités de Talvinor. Chaque ligne donne un champ : « nom : valeur ».\n"
        "# Une ligne qui commence par « | » continue le champ du dessus sur une nouvelle ligne.\n"
        "# Une espace à la fin d'une ligne compte. Les lignes qui commencent par « # » sont des\n"
        "# commentaires.\n";
    // The title comes before the activities, since the reader refuses one given later.
    champ(out, Champ::Cahier, versUtf8(cahier.titre));
    for (const Activite& a : cahier.activites)
        activite(out, a);
    return out;
}

} // namespace talvinor::activities
