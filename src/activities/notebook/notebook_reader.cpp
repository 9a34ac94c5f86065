// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/notebook/notebook_reader.h"

#include "activities/notebook/notebook_format.h"
#include "activities/notebook/unicode_text.h"
#include "geometry/text_util.h"

#include <algorithm>
#include <map>
#include <optional>

namespace talvinor::activities {

namespace {

using geometry::columnOf;
using geometry::trim;
using geometry::trimLeft;
using geometry::trimRight;

// Turns a notebook's text into a Cahier and a list of French messages, going on after a bad line
// so that one reading tells as much as it can. Lines pass one by one through a small state
// machine: inside a figure they are copied, outside it they are sorted into comments,
// continuations and fields, and a field goes to the notebook or to the activity opened last. The
// steps share the last field taken, the open figure and the unique fields already seen. An
// activity is checked as a whole when the next one begins or the text ends, so the problems are
// sorted by line last.
const std::string ouvre = "«\u00A0";
const std::string ferme = "\u00A0»";

std::string cite(std::string_view s) {
    return ouvre + std::string(s) + ferme;
}

// A field's name as it is compared: ASCII and the accented capitals the French names use in
// lower case, runs of blanks as one blank.
std::string nomNormalise(std::string_view nom) {
    static const std::pair<std::string_view, std::string_view> capitales[] = {
        {"É", "é"}, {"È", "è"}, {"Ê", "ê"}, {"À", "à"}, {"Ç", "ç"}};
    std::string out;
    for (std::size_t i = 0; i < nom.size();) {
        bool remplace = false;
        for (const auto& [grande, petite] : capitales) {
            // Compared as whole UTF-8 sequences, since a capital here takes two bytes. An accented
            // capital outside the list is copied as it stands, so a name holding one matches no
            // field.
            if (nom.substr(i).starts_with(grande)) {
                out += petite;
                i += grande.size();
                remplace = true;
                break;
            }
        }
        if (remplace)
            continue;
        const char c = nom[i++];
        if (c == ' ' || c == '\t') {
            // Leading blanks are dropped because out is still empty, and a run gives one blank: "
            // Alors  À la suite" becomes "alors à la suite".
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            // Only ASCII letters change; the bytes of an accented letter fall outside A to Z and
            // are copied as they are.
            out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return std::string(trimRight(out));
}

// Expects a name already through nomNormalise, as the match is exact. Gives a pointer into the
// static table, or null for an unknown name; a « complétion » with a condition in its name is not
// found here, so champ looks for it first.
const DescriptionDeChamp* champNomme(std::string_view nom) {
    for (const DescriptionDeChamp& d : champsDuCahier()) {
        if (nom == d.nom || nom == d.sansAccents)
            return &d;
    }
    return nullptr;
}

std::string listeDesChamps() {
    std::string liste;
    for (const DescriptionDeChamp& d : champsDuCahier()) {
        if (!liste.empty())
            liste += ", ";
        liste += d.nom;
    }
    return liste;
}

// The first control character of a line (TAB aside), as a byte offset.
std::optional<std::size_t> controle(std::string_view ligne) {
    for (std::size_t i = 0; i < ligne.size(); ++i) {
        // Without the unsigned cast, the bytes of accented letters could be negative where char is
        // signed and would pass for control characters.
        const auto c = static_cast<unsigned char>(ligne[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return i;
        // U+0080 to U+009F: C2 80 to C2 9F.
        if (c == 0xC2 && i + 1 < ligne.size() && static_cast<unsigned char>(ligne[i + 1]) < 0xA0)
            return i;
    }
    return std::nullopt;
}

// Where a byte of the text stands, its lines ending as geometry::splitLines ends them.
PositionDansLeCahier positionDeLOctet(std::string_view texte, std::size_t octet) {
    int ligne = 1;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < octet; ++i) {
        if (texte[i] == '\n' ||
            (texte[i] == '\r' && (i + 1 >= texte.size() || texte[i + 1] != '\n'))) {
            ++ligne;
            debut = i + 1;
        }
    }
    return {ligne, columnOf(texte.substr(debut), octet - debut)};
}

// The value of a field: after its colon, one blank left out, to the end of the line.
std::string_view valeurApres(std::string_view ligne, std::size_t deuxPoints) {
    std::string_view v = ligne.substr(deuxPoints + 1);
    if (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    return v;
}

// Reads one text, once: lis moves the result out, so a reader cannot be used again. It keeps a
// view of the text, which must outlive the reading.
class Lecteur {
public:
    explicit Lecteur(std::string_view texte) : texte_(texte) {}

    CahierLu lis();

private:
    struct Ligne {
        std::string_view texte;
        int numero;
    };

    void probleme(int ligne, int colonne, std::string message) {
        lu_.problemes.push_back({{ligne, colonne}, std::move(message)});
    }
    // Takes a byte offset in the line and turns it into a column in characters, so callers can
    // work in bytes throughout.
    void probleme(const Ligne& l, std::size_t octet, std::string message) {
        probleme(l.numero, columnOf(l.texte, octet), std::move(message));
    }

    void ligne(const Ligne& l);
    void ligneDeFigure(const Ligne& l);
    void continuation(const Ligne& l, std::size_t barre);
    void champ(const Ligne& l, std::size_t deuxPoints);
    bool champDeCahier(const Ligne& l, std::size_t debutNom, std::size_t debutValeur,
                       const DescriptionDeChamp& d, std::string_view valeur);
    void champDActivite(const Ligne& l, std::size_t debut, const DescriptionDeChamp& d,
                        std::string_view valeur);
    void completion(const Ligne& l, std::size_t debut, std::string_view condition,
                    std::string_view valeur);
    bool conditionLue(const Ligne& l, std::string_view condition, EnvoiDeCompletion& envoi);
    void mesure(const Ligne& l, std::size_t debut, std::string_view valeur);
    std::optional<bool> ouiOuNon(const Ligne& l, std::size_t debut, std::string_view valeur);
    void finDActivite();
    void verifieLaMesure(const Activite& a, const OrigineDActivite& o);

    // The activity being read is the last one pushed, or null before the first. The pointer does
    // not survive the push of another activity.
    Activite* courante() {
        return lu_.cahier.activites.empty() ? nullptr : &lu_.cahier.activites.back();
    }
    // Needs an activity to exist. The origins and the activities grow together in champDeCahier,
    // so the last of one matches the last of the other.
    OrigineDActivite& origine() { return lu_.origines.back(); }

    std::string_view texte_;
    CahierLu lu_;
    bool titreDonne_ = false;
    int ligneDuTitre_ = 0;
    // The lines of the figure being read, from the line after « figure : ».
    std::optional<int> figureDepuis_;
    // The field that « | » lines go on with, and where the unique fields of the activity came.
    const DescriptionDeChamp* dernier_ = nullptr;
    std::map<Champ, int> vus_;
    // The problems told before the activity being read began: a line of it that was refused
    // leaves it incomplete for no fault of its own.
    std::size_t problemesAvantLActivite_ = 0;
};

CahierLu Lecteur::lis() {
    if (texte_.starts_with("\xEF\xBB\xBF"))
        texte_.remove_prefix(3);
    // Checked before the lines are split, because the later steps work on valid UTF-8. A text that
    // fails gets this single message and nothing of it is read.
    if (const auto mauvais = geometry::firstInvalidUtf8(texte_)) {
        const PositionDansLeCahier ou = positionDeLOctet(texte_, *mauvais);
        probleme(ou.ligne, ou.colonne,
                 "ce texte n'est pas en UTF-8\u00A0: enregistre le cahier en UTF-8 (Unicode)");
        return std::move(lu_);
    }
    const std::vector<std::string_view> lignes = geometry::splitLines(texte_);
    for (std::size_t i = 0; i < lignes.size(); ++i)
        ligne({lignes[i], static_cast<int>(i + 1)});
    const int derniere = std::max(1, static_cast<int>(lignes.size()));
    if (figureDepuis_) {
        probleme(*figureDepuis_ - 1, 1,
                 "la figure ne finit pas par sa ligne " + cite(finDeLaFigure) +
                     "\u00A0: le cahier est-il complet\u00A0?");
    }
    // The last activity has no following one to close it, so it is checked here. With a figure
    // still open the call does nothing more, as that problem has just been told.
    finDActivite();
    // An empty notebook gets one message instead of two, one for the title and one for the
    // activities.
    if (!titreDonne_ && lu_.cahier.activites.empty() && lu_.problemes.empty()) {
        probleme(1, 1,
                 "le cahier est vide\u00A0: il lui faut un titre («\u00A0cahier\u00A0: …\u00A0») "
                 "et au moins "
                 "une activité");
        return std::move(lu_);
    }
    if (!titreDonne_)
        probleme(1, 1,
                 "le cahier n'a pas de titre\u00A0: commence-le par «\u00A0cahier\u00A0: son "
                 "titre\u00A0»");
    if (lu_.cahier.activites.empty())
        probleme(
            derniere, 1,
            "le cahier n'a aucune activité\u00A0: ajoute «\u00A0activité\u00A0: son titre\u00A0»");
    // Checks made at the end of an activity point back to its earlier lines, so problems are not
    // found in line order. The sort compares lines alone, and being stable it keeps the order of
    // discovery within a line.
    std::stable_sort(lu_.problemes.begin(), lu_.problemes.end(),
                     [](const ProblemeDeCahier& a, const ProblemeDeCahier& b) {
                         return a.ou.ligne < b.ou.ligne;
                     });
    return std::move(lu_);
}

void Lecteur::ligne(const Ligne& l) {
    // Comes first, because within a figure a blank line or one that starts with « # » or « | » is
    // part of the figure.
    if (figureDepuis_) {
        ligneDeFigure(l);
        return;
    }
    if (l.texte.size() > longueurMaximaleDeLigne) {
        probleme(l.numero, 1, "ligne trop longue (plus de 10 000 caractères)");
        return;
    }
    if (const auto c = controle(l.texte)) {
        probleme(l, *c,
                 "caractère de contrôle\u00A0: seuls les lettres, les signes, les blancs et "
                 "les tabulations ont leur place dans un cahier");
        return;
    }
    const std::string_view t = trimLeft(l.texte);
    const std::size_t debut = l.texte.size() - t.size();
    // A blank line or a comment also ends the field above, so a « | » line after it has nothing to
    // go on with.
    if (t.empty() || t.front() == '#') {
        dernier_ = nullptr;
        return;
    }
    // Tested before the colon is looked for, since a continued text may hold a colon of its own.
    if (t.front() == '|') {
        continuation(l, debut);
        return;
    }
    // The first colon ends the name and later ones belong to the value: "consigne : trace A : B"
    // gives "trace A : B".
    const std::size_t deuxPoints = l.texte.find(':');
    if (deuxPoints == std::string_view::npos) {
        probleme(l, debut,
                 "il manque le «\u00A0:\u00A0»\u00A0: un champ s'écrit «\u00A0nom\u00A0: "
                 "valeur\u00A0», une ligne qui "
                 "continue le champ précédent commence par «\u00A0|\u00A0»");
        dernier_ = nullptr;
        return;
    }
    champ(l, deuxPoints);
}

void Lecteur::ligneDeFigure(const Ligne& l) {
    // A figure left without its end runs into the next activity: that one is read as such.
    const std::size_t deuxPoints = l.texte.find(':');
    // Both calls return addresses in the same table, so comparing pointers compares fields. An
    // unknown name gives null, which never equals a row.
    if (deuxPoints != std::string_view::npos &&
        champNomme(nomNormalise(l.texte.substr(0, deuxPoints))) ==
            &descriptionDe(Champ::Activite)) {
        probleme(*figureDepuis_ - 1, 1,
                 "la figure ne finit pas par sa ligne " + cite(finDeLaFigure) +
                     " avant l'activité suivante");
        // Must come before the line is read again, or ligne would send it straight back here
        // without end.
        figureDepuis_.reset();
        ligne(l);
        return;
    }
    if (l.texte.size() > longueurMaximaleDeLigne) {
        probleme(l.numero, 1, "ligne de figure trop longue (plus de 10 000 caractères)");
    } else if (const auto c = controle(l.texte)) {
        probleme(l, *c, "caractère de contrôle dans la figure");
    }
    // A refused line is still copied, which keeps the figure's lines in step with the notebook's.
    // Each one ends in CR LF, whatever line end the notebook uses.
    if (Activite* a = courante()) {
        a->figure += l.texte;
        a->figure += "\r\n";
    }
    // Tested after the copy, so the closing line is part of the stored figure. Blanks around it
    // are allowed, but its letters must match exactly.
    if (trim(l.texte) == finDeLaFigure)
        figureDepuis_.reset();
}

void Lecteur::continuation(const Ligne& l, std::size_t barre) {
    std::string_view valeur = l.texte.substr(barre + 1);
    if (!valeur.empty() && valeur.front() == ' ')
        valeur.remove_prefix(1);
    Activite* a = courante();
    if (dernier_ == nullptr || a == nullptr) {
        probleme(
            l, barre,
            "«\u00A0|\u00A0» continue le champ de la ligne du dessus, mais il n'y en a pas (une "
            "ligne vide ou un commentaire l'a fini)");
        return;
    }
    if (!dernier_->continuable) {
        probleme(l, barre,
                 "«\u00A0" + std::string(dernier_->nom) +
                     "\u00A0» tient sur une ligne\u00A0: «\u00A0|\u00A0» ne continue que les "
                     "textes et les lignes de "
                     "complétion");
        return;
    }
    // Lines of a text are joined with CR, the mark on which the writer cuts them again: « si : a »
    // then « | b » gives "a\rb".
    if (dernier_->texte != nullptr) {
        (a->*(dernier_->texte)).append(u"\r").append(versUtf16(valeur));
    } else if (dernier_->champ == Champ::Indice) {
        // The last test exists here: an « indice » becomes the last field only once it has been
        // given to a test.
        a->tests.back().indice.append(u"\r").append(versUtf16(valeur));
    } else {
        // Each added line also records its position, so that the inner list of origins keeps one
        // entry per line of the send.
        a->completion.back().lignes.append("\r").append(valeur);
        origine().completion.back().push_back(
            {l.numero,
             columnOf(l.texte, static_cast<std::size_t>(valeur.data() - l.texte.data()))});
    }
}

// Sorts a line that has a colon: first « complétion » with a condition, then the notebook's own
// fields, then those of the current activity. Refusals return early, in an order that lets the
// message name the first obstacle.
void Lecteur::champ(const Ligne& l, std::size_t deuxPoints) {
    const std::string_view brut = l.texte.substr(0, deuxPoints);
    const std::size_t debut = brut.size() - trimLeft(brut).size();
    const std::string nom = nomNormalise(brut);
    const std::string_view valeur = valeurApres(l.texte, deuxPoints);
    const std::size_t debutValeur = static_cast<std::size_t>(valeur.data() - l.texte.data());
    // Cleared before any check, so that « | » lines after a refused field are not added to an
    // older one.
    dernier_ = nullptr;

    // « complétion si tst1 = 1 : … » carries its condition in its name.
    for (const std::string_view mot :
         {descriptionDe(Champ::Completion).nom, descriptionDe(Champ::Completion).sansAccents}) {
        if (nom.starts_with(std::string(mot) + " ")) {
            // Cut from the raw name, not the normalised one, so that the condition keeps its
            // capitals. The length of mot fits both, as « É » and « é » take two bytes each.
            const std::string_view reste = trimLeft(brut).substr(mot.size());
            completion(l, debutValeur, trim(reste), valeur);
            return;
        }
    }
    const DescriptionDeChamp* d = champNomme(nom);
    if (d == nullptr) {
        probleme(l, debut,
                 "champ inconnu " + cite(trim(brut)) + "\u00A0: les champs sont " +
                     listeDesChamps());
        return;
    }
    if (champDeCahier(l, debut, debutValeur, *d, valeur))
        return;
    if (courante() == nullptr) {
        probleme(l, debut,
                 cite(d->nom) + " vient avant toute activité\u00A0: commence l'activité par "
                                "«\u00A0activité\u00A0: son "
                                "titre\u00A0»");
        return;
    }
    if (d->unique) {
        // try_emplace keeps the first line number when the field is already there, and the message
        // quotes it. A field whose value is then refused still counts as given.
        const auto [vu, nouveau] = vus_.try_emplace(d->champ, l.numero);
        if (!nouveau) {
            probleme(l, debut,
                     cite(d->nom) + " est déjà donné à la ligne " + std::to_string(vu->second) +
                         " pour cette activité");
            return;
        }
    }
    // « | » lines go on only with a field that was taken.
    const std::size_t avant = lu_.problemes.size();
    champDActivite(l, debutValeur, *d, valeur);
    if (lu_.problemes.size() == avant)
        dernier_ = d;
}

// The notebook's title and the start of an activity; false for the fields of an activity.
bool Lecteur::champDeCahier(const Ligne& l, std::size_t debutNom, std::size_t debutValeur,
                            const DescriptionDeChamp& d, std::string_view valeur) {
    // Titles lose the blanks at both ends, unlike the texts of an activity, which keep them.
    const std::string_view propre = trim(valeur);
    if (d.champ == Champ::Cahier) {
        if (titreDonne_) {
            probleme(l, debutNom,
                     "le titre du cahier est déjà donné à la ligne " +
                         std::to_string(ligneDuTitre_));
        } else if (!lu_.cahier.activites.empty()) {
            probleme(l, debutNom, "le titre du cahier se donne avant la première activité");
        } else if (propre.empty()) {
            probleme(l, debutValeur, "le titre du cahier est vide");
        } else {
            // Set only for a title that is taken. After an empty one, lis also reports that the
            // notebook has no title.
            titreDonne_ = true;
            ligneDuTitre_ = l.numero;
            lu_.cahier.titre = versUtf16(propre);
        }
        return true;
    }
    if (d.champ != Champ::Activite)
        return false;
    // Checks the previous activity while it is still the last one; after the push below, courante
    // would give the new one.
    finDActivite();
    // Taken after that check, so problems of the previous activity do not count against this one,
    // and before the title checks, so an empty title does count and spares the activity its checks
    // for missing parts.
    problemesAvantLActivite_ = lu_.problemes.size();
    // The activities beyond are still read, so that what follows is not taken for another's.
    if (static_cast<int>(lu_.cahier.activites.size()) == activitesParCahier)
        probleme(l, debutNom, "un cahier tient au plus 15 activités, autant que la palette");
    if (propre.empty())
        probleme(l, debutValeur, "l'activité n'a pas de titre");
    lu_.cahier.activites.push_back({.titre = versUtf16(propre)});
    lu_.origines.push_back({.activite = {l.numero, columnOf(l.texte, debutNom)}});
    // The unique fields are counted per activity, so the new one starts with none seen.
    vus_.clear();
    return true;
}

// Needs a current activity, which champ has made sure of. Stores the value and where it began; a
// bad value adds a problem, which champ notices by comparing the number of problems before and
// after.
void Lecteur::champDActivite(const Ligne& l, std::size_t debut, const DescriptionDeChamp& d,
                             std::string_view valeur) {
    Activite& a = *courante();
    OrigineDActivite& o = origine();
    const PositionDansLeCahier ici{l.numero, columnOf(l.texte, debut)};
    if (d.texte != nullptr) {
        // Kept untrimmed, as blanks in a pupil's text count. The member is recorded with its
        // position so that verifieLaMesure can find the text again.
        a.*(d.texte) = versUtf16(valeur);
        o.textes.emplace_back(ici, d.texte);
        return;
    }
    switch (d.champ) {
    case Champ::Observation:
        // The problem is already told when there is no answer; false merely fills the place.
        a.observation = ouiOuNon(l, debut, valeur).value_or(false);
        return;
    case Champ::AlorsALaSuite:
        a.alorsALaSuite = ouiOuNon(l, debut, valeur).value_or(false);
        return;
    case Champ::Mesure:
        mesure(l, debut, valeur);
        return;
    case Champ::Test:
        if (trim(valeur).empty())
            probleme(l, debut, "le test est vide");
        // Even an empty test is added, so that an « indice » after it finds its test and does not
        // raise a second, misleading message.
        a.tests.push_back({std::string(valeur), {}});
        o.tests.push_back(ici);
        return;
    case Champ::Indice:
        if (a.tests.empty())
            probleme(l, debut,
                     "un indice suit le test qu'il aide\u00A0: il n'y a pas encore de test");
        else if (!a.tests.back().indice.empty())
            probleme(l, debut, "ce test a déjà son indice");
        else
            a.tests.back().indice = versUtf16(valeur);
        return;
    case Champ::Completion:
        completion(l, debut, {}, valeur);
        return;
    case Champ::Solution:
        a.solution.emplace_back(valeur);
        o.solution.push_back(ici);
        return;
    case Champ::Figure:
        if (!trim(valeur).empty())
            probleme(l, debut,
                     "«\u00A0figure\u00A0:\u00A0» se met seul sur sa ligne\u00A0: la figure "
                     "commence à la ligne "
                     "suivante");
        // Puts the reader in figure mode from the next line on, even when text after the colon was
        // refused; otherwise the figure's lines would be read as fields.
        figureDepuis_ = l.numero + 1;
        o.premiereLigneDeFigure = l.numero + 1;
        return;
    default:
        return;
    }
}

// Serves both forms: condition is empty for a plain « complétion » and otherwise holds what
// follows the word in the name.
void Lecteur::completion(const Ligne& l, std::size_t debut, std::string_view condition,
                         std::string_view valeur) {
    Activite* a = courante();
    // champ sends the form with a condition here before its own check for an activity, so the
    // check is needed again.
    if (a == nullptr) {
        probleme(
            l, debut,
            "«\u00A0complétion\u00A0» vient avant toute activité\u00A0: commence l'activité par "
            "«\u00A0activité\u00A0: son titre\u00A0»");
        return;
    }
    EnvoiDeCompletion envoi{std::string(valeur), {}};
    // A condition that cannot be read drops the whole send, and « | » lines after it are refused
    // as well.
    if (!condition.empty() && !conditionLue(l, condition, envoi))
        return;
    if (trim(valeur).empty())
        probleme(l, debut, "la ligne de complétion est vide");
    a->completion.push_back(std::move(envoi));
    origine().completion.push_back({{l.numero, columnOf(l.texte, debut)}});
    // Set here because champ returns at once after the form with a condition and never reaches its
    // own assignment.
    dernier_ = &descriptionDe(Champ::Completion);
}

// « si NOM = V » or « si NOM ≠ V » (« != » read too).
bool Lecteur::conditionLue(const Ligne& l, std::string_view condition, EnvoiDeCompletion& envoi) {
    const auto mauvaise = [&] {
        // The offset comes from subtracting pointers, so condition must be a view into this line
        // and not a copy.
        probleme(l, static_cast<std::size_t>(condition.data() - l.texte.data()),
                 "condition mal écrite " + cite(condition) +
                     "\u00A0: écris «\u00A0complétion si NOM = 1\u00A0: …\u00A0» ou "
                     "«\u00A0complétion si NOM ≠ 1\u00A0: …\u00A0»");
        return false;
    };
    if (!condition.starts_with(std::string(motSi) + " "))
        return mauvaise();
    const std::string_view reste = trim(condition.substr(motSi.size()));
    bool siEgale = true;
    std::size_t signe = std::string_view::npos;
    std::size_t taille = 0;
    // The signs are tried in this order because "!=" contains "=": with "=" first, "tst1!=1" would
    // give the name "tst1!" and the wrong sense.
    for (const auto& [ecrit, egale] :
         {std::pair{different, false}, std::pair{std::string_view("!="), false},
          std::pair{egal, true}}) {
        signe = reste.find(ecrit);
        if (signe != std::string_view::npos) {
            siEgale = egale;
            taille = ecrit.size();
            break;
        }
    }
    if (signe == std::string_view::npos)
        return mauvaise();
    const std::string_view nom = trim(reste.substr(0, signe));
    const auto nombre = geometry::parseNumber(trim(reste.substr(signe + taille)));
    // "si tst1 = 1" gives the name tst1, the number 1 and siEgale true; "si a b = 1" is refused
    // for the blank in its name.
    if (nom.empty() || nom.find(' ') != std::string_view::npos || !nombre)
        return mauvaise();
    envoi.condition = ConditionDEnvoi{std::string(nom), *nombre, siEgale};
    return true;
}

void Lecteur::mesure(const Ligne& l, std::size_t debut, std::string_view valeur) {
    const std::string_view v = trim(valeur);
    const std::size_t blanc = v.find(' ');
    // Without a blank, blanc is npos and the whole value is the kind, which leaves the name empty
    // and gets the line refused. "longueur AB" gives the kind longueur and the name AB; a second
    // word after the name is refused.
    const std::string_view genre = v.substr(0, blanc);
    const std::string_view nom =
        blanc == std::string_view::npos ? std::string_view{} : trim(v.substr(blanc));
    if ((genre != genreLongueur && genre != genreAngle) || nom.empty() ||
        nom.find(' ') != std::string_view::npos) {
        probleme(l, debut,
                 "mesure mal écrite " + cite(v) +
                     "\u00A0: écris «\u00A0mesure\u00A0: longueur NOM\u00A0» ou "
                     "«\u00A0mesure\u00A0: angle NOM\u00A0», NOM étant le "
                     "nombre de la figure qui la donne");
        return;
    }
    courante()->mesure = MesureCitee{
        std::string(nom), genre == genreAngle ? GenreDeMesure::Angle : GenreDeMesure::Longueur};
}

std::optional<bool> Lecteur::ouiOuNon(const Ligne& l, std::size_t debut, std::string_view valeur) {
    const std::string_view v = trim(valeur);
    if (v == oui)
        return true;
    if (v == non)
        return false;
    probleme(l, debut, "on attend «\u00A0oui\u00A0» ou «\u00A0non\u00A0», pas " + cite(v));
    return std::nullopt;
}

// Looks for what is missing, which can be known only once the whole activity is read. Called
// before each new activity and at the end of the text; with no activity yet it does nothing.
void Lecteur::finDActivite() {
    dernier_ = nullptr;
    // An open figure or a problem told since the activity began skips the checks, as a part could
    // seem missing just because its line was refused.
    if (courante() == nullptr || figureDepuis_ || lu_.problemes.size() > problemesAvantLActivite_)
        return;
    const Activite& a = *courante();
    const OrigineDActivite& o = origine();
    const auto manque = [&](std::string_view quoi) {
        probleme(o.activite.ligne, o.activite.colonne,
                 "l'activité " + cite(versUtf8(a.titre)) + " n'a pas " + std::string(quoi));
    };
    if (a.consigne.empty())
        manque("de consigne («\u00A0consigne\u00A0: …\u00A0»)");
    // Four fields, one message: the proof is told as incomplete once, whichever of them are empty.
    if (a.hypothese.empty() || a.si.empty() || a.alors.empty() || a.donc.empty())
        manque("toute sa démonstration\u00A0: il lui faut «\u00A0hypothèse\u00A0», "
               "«\u00A0si\u00A0», «\u00A0alors\u00A0» et "
               "«\u00A0donc\u00A0»");
    if (a.figure.empty())
        manque("de figure («\u00A0figure :\u00A0» puis la figure, jusqu'à «\u00A0Fin de la "
               "figure\u00A0»)");
    if (a.observation && !a.tests.empty()) {
        probleme(o.tests.front().ligne, o.tests.front().colonne,
                 "une observation n'a pas de test\u00A0: son bouton «\u00A0Avoir le résumé\u00A0» "
                 "réussit "
                 "toujours");
    }
    if (!a.observation && a.tests.empty())
        manque("de test («\u00A0test\u00A0: …\u00A0»)\u00A0: sans test, le dessin ne serait jamais "
               "juste");
    verifieLaMesure(a, o);
}

// Keeps the measure and its mark together: a text with the mark needs a measure, and a measure
// needs a text that cites it.
void Lecteur::verifieLaMesure(const Activite& a, const OrigineDActivite& o) {
    bool citee = false;
    // Only the fields stored through a text member are searched, so a mark in the title or in an «
    // indice » does not count. The whole text is searched, « | » lines included, but the position
    // told is where it begins.
    for (const auto& [ou, texte] : o.textes) {
        if ((a.*texte).find(marqueDeLaMesure) == std::u16string::npos)
            continue;
        citee = true;
        if (!a.mesure) {
            probleme(ou.ligne, ou.colonne,
                     "{mesure} cite la mesure, mais l'activité n'en a pas\u00A0: ajoute "
                     "«\u00A0mesure\u00A0: "
                     "longueur NOM\u00A0» ou «\u00A0mesure\u00A0: angle NOM\u00A0»");
        }
    }
    if (a.mesure && !citee) {
        probleme(o.activite.ligne, o.activite.colonne,
                 "la mesure " + cite(a.mesure->nom) +
                     " n'est citée nulle part\u00A0: écris {mesure} dans l'hypothèse ou la "
                     "démonstration");
    }
}

} // namespace

// A new reader for each call, so nothing is carried from one notebook to the next.
CahierLu litLeCahier(std::string_view texte) {
    return Lecteur(texte).lis();
}

} // namespace talvinor::activities
