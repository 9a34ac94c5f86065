// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/catalogue.h"

#include <array>
#include <stdexcept>

namespace talvinor::activities {

namespace {

// Lines inside one text end with a lone CR; U+00A0 keeps two words on one line.
const std::array<Activite, nombreActivites>& catalogue() {
    // Built on the first call and kept until the program ends. An entry's place must be its numero
    // less one, since activite() looks up by place and does not read numero. Values follow the
    // field order of Activite. Neighbouring literals without a comma join into one text, so a
    // comma lost between two proof pieces would merge them and shift the fields after. Too many
    // entries do not compile; a missing one leaves a blank activity at the end. Activities 3, 7, 9
    // and 10 have mesureVivante set and therefore four empty texts.
    static const std::array<Activite, nombreActivites> activites{{
        {1, u"1"_qs, u" Points symétriques par rapport à une droite "_qs,
         u"Déplace le point B pour que la droite (d) soit la médiatrice du segment [AB]."_qs, false,
         false, u"On sait que B est le symétrique du point A par rapport à la droite (d)."_qs,
         u"Si deux points sont symétriques par rapport à une droite, \r"_qs,
         u"alors\u00A0cette\u00A0droite\u00A0est\u00A0la\u00A0médiatrice du segment qui a ces "
         u"points\u00A0pour\u00A0extrémités.\r"_qs,
         u"Donc (d) est la médiatrice du segment [AB]."_qs},
        {2, u"2"_qs, u" Extrémités d'un segment et symétrie axiale "_qs,
         u"Déplace le point B pour qu'il soit le symétrique du point A par rapport à la droite "
         u"(d)."_qs,
         false, false, u"On sait que (d) est la médiatrice du segment [AB]."_qs,
         u"Si une droite est la médiatrice d'un segment, "_qs,
         u"alors\u00A0les\u00A0extrémités de ce segment sont symétriques par "
         u"rapport\u00A0à\u00A0cette\u00A0droite.\r"_qs,
         u"Donc le point B est le symétrique de A par rapport à la droite (d)."_qs},
        {3, u"3"_qs, u" Symétrie axiale et conservation des longueurs "_qs,
         u"Construis les symétriques A' et B' des points A et B par rapport à la droite (d)"_qs
         u" et trace le segment [A'B']"_qs,
         false, true, QString(), QString(), QString(), QString()},
        {4, u"4"_qs, u" Symétrie axiale et conservation de l'alignement "_qs,
         u"Construis les symétriques A', B' et C' des points A, B et C par rapport à la droite "
         u"(d)"_qs,
         false, false,
         u"On sait que C est un point de la droite (AB)\ret que A', B' et C' sont les symétriques "
         u"de A, B et C par rapport à (d)."_qs,
         u"Si trois points sont alignés,\r"_qs,
         u"alors leurs symétriques par rapport à une droite sont alignés.\r"_qs,
         u"Donc C' est un point de la droite (A'B')."_qs},
        {5, u"5"_qs, u" Points symétriques par rapport à un point "_qs,
         u"Déplace le point B pour que O soit le milieu du segment [AB]"_qs, false, false,
         u"On sait que B est le symétrique de A par rapport au point O"_qs,
         u"Si deux points sont symétriques par rapport à un centre,\r"_qs,
         u"alors ce centre est le milieu du segment qui a ces deux points "
         u"pour\u00A0extrémités.\r"_qs,
         u"Donc O est le milieu du segment [AB]."_qs},
        {6, u"6"_qs, u" Extrémités d'un segment et symétrie centrale "_qs,
         u"Déplace le point B pour qu'il soit le symétrique de A par rapport au point O."_qs, false,
         false, u"On sait que le point O est le milieu du segment [AB]."_qs,
         u"Si un point est le milieu d'un segment,\r"_qs,
         u"alors les extrémités de ce segment sont symétriques par rapport "
         u"à\u00A0ce\u00A0point.\r"_qs,
         u"Donc A et B sont symétriques par rapport à O."_qs},
        {7, u"7"_qs, u" Symétrie centrale : conservation des longueurs "_qs,
         u"Construis les symétriques A' et B' des points A et B par rapport au point O\ret trace "
         u"le segment [A'B']."_qs,
         false, true, QString(), QString(), QString(), QString()},
        {8, u"8"_qs, u" Symétrie centrale : conservation de l'alignement "_qs,
         u"Construis les symétriques A', B' et C' des points A, B et C par rapport au point O."_qs,
         false, false,
         u"On sait que C est un point de la droite (AB)\ret que A', B' et C' sont les symétriques "
         u"de A, B et C par rapport à O."_qs,
         u"Si trois points sont alignés,\r"_qs,
         u"alors leurs symétriques par rapport à un centre sont alignés.\r"_qs,
         u"Donc C' est un point de la droite (A'B')."_qs},
        {9, u"9"_qs, u" Symétrie axiale : conservation des angles "_qs,
         u"Déplace les points A, B ou C pour faire tes observations."_qs, true, true, QString(),
         QString(), QString(), QString()},
        {10, u"10"_qs, u" Symétrie centrale : conservation des angles "_qs,
         u"Déplace les points A, B ou C pour faire tes observations."_qs, true, true, QString(),
         QString(), QString(), QString()},
        {11, u"11"_qs, u" Points invariants par une symétrie axiale "_qs,
         u"Déplace le point A pour qu'il soit son propre symétrique par rapport à la droite "
         u"(d)."_qs,
         false, false, u"On sait que A est son propre symétrique par rapport à (d)."_qs,
         u"Si un point est son propre symétrique par rapport à une droite,\r"_qs,
         u"alors ce point appartient à cette droite.\r"_qs,
         u"Donc A est un point de la droite (d)."_qs},
        {12, u"12"_qs, u" Droites symétriques par rapport à un point "_qs,
         u"Construis l'image (d') de (d) par la symétrie de centre O."_qs, false, false,
         u"On sait que (d) et (d') sont symétriques par rapport à O."_qs,
         u"Si deux droites sont symétriques par rapport à un centre,\r"_qs,
         u"alors elles sont parallèles.\r"_qs, u"Donc (d')//(d)"_qs},
        {13, u"13"_qs, u" Tangente à un cercle en l'un de ses points "_qs,
         u"Déplace le point M pour que la droite (AM) soit tangente au cercle."_qs, false, false,
         u"On sait que la droite (AM) est tangente en M au cercle de centre O."_qs,
         u"Si une droite est tangente à un cercle en un point,\r"_qs,
         u"alors elle est perpendiculaire au rayon qui a ce point pour extrémité.\r"_qs,
         u"Donc le triangle AMO est rectangle en M."_qs},
        {14, u"14"_qs, u" Construction de la tangente à un cercle en l'un de ses points "_qs,
         u"Construis la tangente (d) en M au cercle (c)."_qs, false, false,
         u"On sait que M est un point du cercle (c) de centre O\ret que la droite (d) est la "
         u"perpendiculaire en M à la droite (OM)."_qs,
         u"Si une droite est perpendiculaire en un point d'un cercle au rayon qui passe par "_qs,
         u"ce\u00A0point, alors\u00A0cette\u00A0droite\u00A0est\u00A0la\u00A0tangente au cercle "
         u"en ce point.\r"_qs,
         u"Donc (d) est la tangente en M au cercle (c)."_qs},
        {15, u"15"_qs, u" Points de la bissectrice d'un angle "_qs,
         u"Déplace le point P pour qu'il soit sur la bissectrice de l'angle."_qs, false, false,
         u"On sait que P est un point de la bissectrice de l'angle x^Oy."_qs,
         u"Si un point appartient à la bissectrice d'un angle,\r"_qs,
         u"alors il est à égale distance des côtés de cet angle.\r"_qs,
         u"Donc PH=PK et le cercle de centre P qui est tangent à (Ox) est tangent à (Oy)"_qs},
    }};
    // The proof pieces bring their own separators. In most entries si ends with a CR and alors
    // starts a new line; in activities 2 and 14 si ends with a space instead, so the sentence runs
    // on into alors. Where there is a proof, alors ends with a CR and donc has none. An edited
    // piece must keep its ending, or words stick together or lines break elsewhere.
    return activites;
}

} // namespace

// Gives a reference into the one shared table, not a copy: it stays valid until the program ends,
// so a caller may keep it, and two calls with the same number give the same object. The entries
// are const, so nothing a pupil does can be recorded in them. The table is built by the first call
// whose number is accepted.
const Activite& activite(std::int16_t numero) {
    // The range is tested before the table is touched, because operator[] does not check its
    // index. Without this, 0 would become -1 and then, as a size_t, a huge index far outside the
    // array. 1 and 15 pass; 0, 16 and negative numbers throw std::out_of_range, so a caller with a
    // doubtful number asks estActivite() first.
    if (!estActivite(numero))
        throw std::out_of_range("activité hors du catalogue");
    // Activities count from 1 and the array from 0: activity 1 is at index 0, activity 15 at index
    // 14. The subtraction is done in int and is at least 0 after the test above, so the cast to
    // size_t keeps its value.
    return catalogue()[static_cast<std::size_t>(numero - 1)];
}

} // namespace talvinor::activities
