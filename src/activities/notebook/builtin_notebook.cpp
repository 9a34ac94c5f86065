// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in activities, as data, in palette order; activity n takes the embedded figure script
// n. Lines inside one text end with a lone CR; U+00A0 keeps two words on one line.
#include "activities/notebook/builtin_notebook.h"

#include "figures/scripts/figure_scripts.h"

namespace talvinor::activities {

namespace {

// The check of the activities where the pupil brings a point onto its target: the figure's tst
// is 1 there.
std::vector<TestDuDessin> pointAmene() {
    // One statement is the whole check, so the drawing is right exactly when the engine answers 0
    // for it. The empty second field is the hint: when this statement fails there is none to tell.
    // The name tst belongs to the figure script, and some activities sharing this check also set
    // tst in their completion, so renaming it means changing the script, this statement and those
    // completions together.
    return {{"Teste égalité des valeurs de tst et 1", {}}};
}

// The check of the constructed images A', B' and a third object.
std::vector<TestDuDessin> imagesConstruites(const char* troisieme) {
    // All three statements must hold. A notebook's check runs them in order, stops at the first
    // that fails and quotes it, so A' is judged before B', and the third object last. They may
    // name objects the pupil has not drawn yet, since only a statement the engine cannot read
    // counts as a mistake. The caller passes a whole statement as troisieme, for example the
    // existence of [A'B'] or the equality of c'0 and C'. It is copied into a string, so it must
    // not be null but need not outlive the call.
    return {
        {"Teste égalité de a'0 et A'", {}}, {"Teste égalité de b'0 et B'", {}}, {troisieme, {}}};
}

// The completion of the mirror activities: the segment drawn, B stuck onto A' itself and
// frozen, the label point showing the conclusion.
std::vector<EnvoiDeCompletion> segmentEtBFige(const char* etiquette) {
    return {{"segment [AB]\r   Objet dessinable [AB], particularités: bleu", {}},
            {"Le point B doit coller au point A'", {}},
            {"   Objet dessinable A', particularités: non dessiné", {}},
            {"   Objet dessinable A'1, particularités: non dessiné", {}},
            {"   Objet dessinable B, particularités: marque épaisse", {}},
            {etiquette, {}},
            {"Objets libres bloqués: B", {}}};
}

// The symmetry activities on lengths, axial and central, both quote this value, so both figure
// scripts must define a number named xd. The records below copy this constant while they are
// initialised, and objects of one file are initialised in the order they are defined: it has to
// stay above enregistrements. Giving a record a measure also changes how it loads once solved, as
// its panels are then written by the timer's ticks instead of once from the fixed texts.
const MesureCitee longueurAB{"xd", GenreDeMesure::Longueur};
// Quoted by the two observation activities on angles, which have no test statements. The name is
// looked up in the figure of the activity at hand, so the v1 set by the completion of another
// activity is unrelated. The unit is not part of the measure: the texts write it themselves after
// the mark, ° for these angles and cm for the lengths. Like longueurAB, it must be defined before
// the records that copy it.
const MesureCitee angleBAC{"v1", GenreDeMesure::Angle};

// In palette order, their figures left to the embedded scripts.
const Activite enregistrements[] = {
    {
        .titre = u"Points symétriques par rapport à une droite",
        .consigne =
            u"Déplace le point B pour que la droite (d) soit la médiatrice du segment [AB].",
        .hypothese = u"On sait que B est le symétrique du point A par rapport à la droite (d).",
        .si = u"Si deux points sont symétriques par rapport à une droite, ",
        .alors = u"alors\u00A0cette\u00A0droite\u00A0est\u00A0la\u00A0médiatrice du segment "
                 u"qui a ces points\u00A0pour\u00A0extrémités.",
        .donc = u"Donc (d) est la médiatrice du segment [AB].",
        .tests = pointAmene(),
        .completion = segmentEtBFige(
            "A la place de h00, afficher: A et B sont symétriques par rapport à (d)"),
    },
    {
        .titre = u"Extrémités d'un segment et symétrie axiale",
        .consigne = u"Déplace le point B pour qu'il soit le symétrique du point A par rapport "
                    u"à la droite (d).",
        .hypothese = u"On sait que (d) est la médiatrice du segment [AB].",
        .si = u"Si une droite est la médiatrice d'un segment, ",
        .alors = u"alors\u00A0les\u00A0extrémités de ce segment sont symétriques par "
                 u"rapport\u00A0à\u00A0cette\u00A0droite.",
        .donc = u"Donc le point B est le symétrique de A par rapport à la droite (d).",
        .alorsALaSuite = true,
        .tests = pointAmene(),
        .completion =
            segmentEtBFige("A la place de h00, afficher: d est la médiatrice du segment [AB]"),
    },
    {
        .titre = u"Symétrie axiale et conservation des longueurs",
        .consigne = u"Construis les symétriques A' et B' des points A et B par rapport à la "
                    u"droite (d) et trace le segment [A'B']",
        .mesure = longueurAB,
        .hypothese = u"On sait que [A'B'] est le symétrique de [AB] par rapport à (d)\ret "
                     u"que  AB={mesure} cm",
        .si = u"Si deux segments sont symétriques par rapport à une droite,",
        .alors = u"alors ils ont la même longueur.",
        .donc = u"Donc A'B'={mesure} cm",
        .tests = imagesConstruites("Teste existence d'un objet [A'B']"),
    },
    {
        .titre = u"Symétrie axiale et conservation de l'alignement",
        .consigne = u"Construis les symétriques A', B' et C' des points A, B et C par rapport "
                    u"à la droite (d)",
        .hypothese = u"On sait que C est un point de la droite (AB)\ret que A', B' et C' sont "
                     u"les symétriques de A, B et C par rapport à (d).",
        .si = u"Si trois points sont alignés,",
        .alors = u"alors leurs symétriques par rapport à une droite sont alignés.",
        .donc = u"Donc C' est un point de la droite (A'B').",
        .tests = imagesConstruites("Teste égalité de c'0 et C'"),
    },
    {
        .titre = u"Points symétriques par rapport à un point",
        .consigne = u"Déplace le point B pour que O soit le milieu du segment [AB]",
        .hypothese = u"On sait que B est le symétrique de A par rapport au point O",
        .si = u"Si deux points sont symétriques par rapport à un centre,",
        .alors = u"alors ce centre est le milieu du segment qui a ces deux points "
                 u"pour\u00A0extrémités.",
        .donc = u"Donc O est le milieu du segment [AB].",
        .tests = pointAmene(),
        .completion = segmentEtBFige(
            "A la place de h00, afficher: B est le symétrique de A par rapport au point O"),
    },
    {
        .titre = u"Extrémités d'un segment et symétrie centrale",
        .consigne =
            u"Déplace le point B pour qu'il soit le symétrique de A par rapport au point O.",
        .hypothese = u"On sait que le point O est le milieu du segment [AB].",
        .si = u"Si un point est le milieu d'un segment,",
        .alors = u"alors les extrémités de ce segment sont symétriques par rapport "
                 u"à\u00A0ce\u00A0point.",
        .donc = u"Donc A et B sont symétriques par rapport à O.",
        .tests = pointAmene(),
        .completion =
            segmentEtBFige("A la place de h00, afficher: O est le milieu du segment [AB]"),
    },
    {
        .titre = u"Symétrie centrale : conservation des longueurs",
        .consigne = u"Construis les symétriques A' et B' des points A et B par rapport au "
                    u"point O\ret trace le segment [A'B'].",
        .mesure = longueurAB,
        .hypothese = u"On sait que [A'B'] est le symétrique de [AB] par rapport à O\ret que  "
                     u"AB={mesure} cm",
        .si = u"Si deux segments sont symétriques par rapport à un centre,",
        .alors = u"alors ils ont la même longueur.",
        .donc = u"Donc A'B'={mesure} cm",
        .tests = imagesConstruites("Teste existence d'un objet [A'B']"),
    },
    {
        .titre = u"Symétrie centrale : conservation de l'alignement",
        .consigne = u"Construis les symétriques A', B' et C' des points A, B et C par rapport "
                    u"au point O.",
        .hypothese = u"On sait que C est un point de la droite (AB)\ret que A', B' et C' sont "
                     u"les symétriques de A, B et C par rapport à O.",
        .si = u"Si trois points sont alignés,",
        .alors = u"alors leurs symétriques par rapport à un centre sont alignés.",
        .donc = u"Donc C' est un point de la droite (A'B').",
        .tests = imagesConstruites("Teste égalité de c'0 et C'"),
    },
    {
        .titre = u"Symétrie axiale : conservation des angles",
        .consigne = u"Déplace les points A, B ou C pour faire tes observations.",
        .observation = true,
        .mesure = angleBAC,
        .hypothese = u"On sait que B^AC et E^DF sont symétriques par rapport à (d) et que "
                     u"B^AC={mesure}°",
        .si = u"Si deux angles sont symétriques par rapport à une droite,",
        .alors = u"alors ils ont la même mesure.",
        .donc = u"Donc  E^DF={mesure}°",
    },
    {
        .titre = u"Symétrie centrale : conservation des angles",
        .consigne = u"Déplace les points A, B ou C pour faire tes observations.",
        .observation = true,
        .mesure = angleBAC,
        .hypothese = u"On sait que B^AC et E^DF sont symétriques par rapport à O et que "
                     u"B^AC={mesure}°",
        .si = u"Si deux angles sont symétriques par rapport à un centre,",
        .alors = u"alors ils ont la même mesure.",
        .donc = u"Donc  E^DF={mesure}°",
    },
    {
        .titre = u"Points invariants par une symétrie axiale",
        .consigne = u"Déplace le point A pour qu'il soit son propre symétrique par rapport à "
                    u"la droite (d).",
        .hypothese = u"On sait que A est son propre symétrique par rapport à (d).",
        .si = u"Si un point est son propre symétrique par rapport à une droite,",
        .alors = u"alors ce point appartient à cette droite.",
        .donc = u"Donc A est un point de la droite (d).",
        .tests = pointAmene(),
        .completion = {{"v1 = 1", {}},
                       {"tst = 1", {}},
                       {"   Objet dessinable A1, particularités: rouge, marque épaisse, nom "
                        "au-dessus, nom à gauche",
                        {}}},
    },
    {
        .titre = u"Droites symétriques par rapport à un point",
        .consigne = u"Construis l'image (d') de (d) par la symétrie de centre O.",
        .hypothese = u"On sait que (d) et (d') sont symétriques par rapport à O.",
        .si = u"Si deux droites sont symétriques par rapport à un centre,",
        .alors = u"alors elles sont parallèles.",
        .donc = u"Donc (d')//(d)",
        .tests = {{"Teste égalité de d' et a17", {}}},
        .completion = {{"Dessins limités au cadre a03: d, d'", {}},
                       {"   Objet dessinable a18, particularités: nom au-dessous, marque non "
                        "dessinée",
                        {}}},
    },
    {
        .titre = u"Tangente à un cercle en l'un de ses points",
        .consigne = u"Déplace le point M pour que la droite (AM) soit tangente au cercle.",
        .hypothese = u"On sait que la droite (AM) est tangente en M au cercle de centre O.",
        .si = u"Si une droite est tangente à un cercle en un point,",
        .alors = u"alors elle est perpendiculaire au rayon qui a ce point pour extrémité.",
        .donc = u"Donc le triangle AMO est rectangle en M.",
        .tests = pointAmene(),
        // tst1 tells which of the two contact points the pupil reached: M becomes that one.
        .completion = {{"tst = 1", {}},
                       {"   Objet dessinable M0, particularités: non dessiné", {}},
                       {"M image de M0 par la translation de vecteur vec(M0,M1)",
                        {{"tst1", 1.0, true}}},
                       {"M image de M0 par la translation de vecteur vec(M0,M2)",
                        {{"tst1", 1.0, false}}},
                       {"   Objet dessinable M, particularités: marque épaisse", {}}},
    },
    {
        .titre = u"Construction de la tangente à un cercle en l'un de ses points",
        .consigne = u"Construis la tangente (d) en M au cercle (c).",
        .hypothese = u"On sait que M est un point du cercle (c) de centre O\ret que la droite "
                     u"(d) est la perpendiculaire en M à la droite (OM).",
        .si = u"Si une droite est perpendiculaire en un point d'un cercle au rayon qui passe "
              u"par ",
        .alors = u"ce\u00A0point, alors\u00A0cette\u00A0droite\u00A0est\u00A0la\u00A0tangente "
                 u"au cercle en ce point.",
        .donc = u"Donc (d) est la tangente en M au cercle (c).",
        .alorsALaSuite = true,
        .tests = {{"Teste point M sur d", {}}, {"Teste orthogonalité des droites (OM) et d", {}}},
        .completion = {{"   Objet dessinable t, particularités: gris foncé", {}},
                       {"   Objet dessinable a20, particularités: nom à droite, marque non "
                        "dessinée",
                        {}},
                       {"A la place de a20, afficher: (d)", {}}},
    },
    {
        .titre = u"Points de la bissectrice d'un angle",
        .consigne = u"Déplace le point P pour qu'il soit sur la bissectrice de l'angle.",
        .hypothese = u"On sait que P est un point de la bissectrice de l'angle x^Oy.",
        .si = u"Si un point appartient à la bissectrice d'un angle,",
        .alors = u"alors il est à égale distance des côtés de cet angle.",
        .donc = u"Donc PH=PK et le cercle de centre P qui est tangent à (Ox) est tangent à "
                u"(Oy)",
        .tests = pointAmene(),
        .completion = {{"tst = 1", {}},
                       {"P image de P0 par la translation de vecteur vec(P0,P1)", {}},
                       {"   Objet dessinable P0, particularités: non dessiné", {}},
                       {"   Objet dessinable P, particularités: marque épaisse", {}}},
    },
};

// Joins the two halves of each activity, the texts and checks written above and the embedded
// script, into complete records. Each call builds a new list with its own copies of the strings,
// so it is meant to run once, from cahierIntegre.
std::vector<Activite> activites() {
    // The records are const and their figure fields are still empty, so the scripts are filled in
    // on a copy. The size follows the array: a record added above is picked up here without
    // another change, but it needs a script with its number, and the palette has only
    // activitesParCahier places.
    std::vector<Activite> liste(std::begin(enregistrements), std::end(enregistrements));
    // Indexes start at 0 and script numbers at 1: record 0 takes script 1, and record 14, the
    // last, takes script 15. The pairing rests on position alone, so moving or inserting a record
    // above gives every record whose place changes another script, unless the scripts are
    // renumbered to match.
    for (std::size_t i = 0; i < liste.size(); ++i)
        liste[i].figure = std::string(scripts::figureScript(static_cast<int>(i + 1)));
    // Handed over by value: the local list is moved or built in place, so the figure scripts are
    // not copied again on the way into the notebook.
    return liste;
}

} // namespace

// Every caller gets the same read-only notebook, and the reference stays good until the program's
// static objects are destroyed. Code that needs a modified notebook must copy it first.
const Cahier& cahierIntegre() {
    // Built on the first call and kept for later ones; the language makes this happen once even if
    // threads call together. The first call must come after this file's constants are initialised,
    // as it does from main onwards, because activites() reads enregistrements. The first field is
    // the title for the window's caption, the second the list in palette order.
    static const Cahier cahier{u"Talvinor", activites()};
    // Returning a reference is sound only because cahier is static; as an ordinary local it would
    // be destroyed on return.
    return cahier;
}

} // namespace talvinor::activities
