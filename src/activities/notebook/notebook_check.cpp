// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/notebook/notebook_check.h"

#include "activities/notebook/unicode_text.h"
#include "geometry/figure.h"
#include "geometry/text_util.h"

#include <map>

namespace talvinor::activities {

namespace {

// The line every completion ends with, as the activities send it.
constexpr std::string_view optionsFermees = "Options interdites: 2,3,4,5,6";

class Verificateur {
public:
    Verificateur(const Activite& a, const OrigineDActivite& o, std::vector<ProblemeDeCahier>& p)
        : a_(a), o_(o), problemes_(p) {}

    void verifie(Verification verification);

private:
    void probleme(PositionDansLeCahier ou, std::string message) {
        problemes_.push_back({ou, std::move(message)});
    }
    // A diagnostic of the engine about a text that starts at that place of the notebook.
    void diagnostic(PositionDansLeCahier debut, const geometry::Diagnostic& d,
                    std::string_view avant = {}) {
        const PositionDansLeCahier ou{debut.ligne + std::max(d.line, 1) - 1,
                                      d.line > 1 ? d.column : debut.colonne + d.column - 1};
        std::string message = std::string(avant) + d.message;
        if (!d.token.empty())
            message += " près de «\u00A0" + d.token + "\u00A0»";
        probleme(ou, std::move(message));
    }
    bool chargeLaFigure();
    void verifieLesTests();
    // Whether every test statement holds; the first that fails is told through ne.
    bool dessinJuste(std::string* ne = nullptr) const;
    bool joueLaSolution();
    void verifieLaCompletion(Verification verification);

    const Activite& a_;
    const OrigineDActivite& o_;
    std::vector<ProblemeDeCahier>& problemes_;
    geometry::Figure figure_;
};

// The completion is tried on the figure as the solution leaves it, when there is one: its lines
// may name what the pupil builds.
void Verificateur::verifie(Verification verification) {
    if (!chargeLaFigure())
        return;
    verifieLesTests();
    const std::size_t avant = problemes_.size();
    const bool exigeant = verification == Verification::Complete && !a_.observation;
    std::string ne;
    if (exigeant && dessinJuste(&ne)) {
        probleme(o_.activite, "le dessin est déjà juste au départ\u00A0: l'élève n'aurait rien à "
                              "faire (revois les tests ou la figure)");
    }
    if (!a_.solution.empty() && joueLaSolution() && exigeant && !dessinJuste(&ne)) {
        probleme(o_.solution.front(), "la solution ne rend pas le dessin juste\u00A0: «\u00A0" +
                                          ne + "\u00A0» ne tient pas après elle");
    }
    if (problemes_.size() == avant)
        verifieLaCompletion(verification);
}

bool Verificateur::chargeLaFigure() {
    const PositionDansLeCahier debut{o_.premiereLigneDeFigure, 1};
    const std::vector<geometry::Diagnostic> diagnostics = figure_.load(a_.figure);
    for (const geometry::Diagnostic& d : diagnostics)
        diagnostic(debut, d, "figure\u00A0: ");
    return diagnostics.empty();
}

// A statement may name what the pupil is to build: only one the engine cannot read is wrong.
void Verificateur::verifieLesTests() {
    constexpr int illisible = 2;
    for (std::size_t i = 0; i < a_.tests.size(); ++i) {
        geometry::Diagnostic pourquoi;
        if (figure_.test(a_.tests[i].enonce, &pourquoi) == illisible)
            diagnostic(o_.tests[i], pourquoi, "test\u00A0: ");
    }
}

bool Verificateur::dessinJuste(std::string* ne) const {
    for (const TestDuDessin& t : a_.tests) {
        if (figure_.test(t.enonce) != 0) {
            if (ne != nullptr)
                *ne = t.enonce;
            return false;
        }
    }
    return !a_.tests.empty();
}

// Each step as the figure driver takes it: « move NOM X Y » drags a free point, « + LIGNE » adds
// a line of figure text.
bool Verificateur::joueLaSolution() {
    for (std::size_t i = 0; i < a_.solution.size(); ++i) {
        const std::string_view pas = geometry::trim(a_.solution[i]);
        const PositionDansLeCahier ici = o_.solution[i];
        if (pas.starts_with("+ ")) {
            if (const auto d = figure_.add(pas.substr(2))) {
                diagnostic({ici.ligne, ici.colonne + 2}, *d, "solution\u00A0: ");
                return false;
            }
            continue;
        }
        std::vector<std::string_view> mots;
        for (std::string_view reste = pas; !reste.empty();) {
            reste = geometry::trimLeft(reste);
            const std::size_t blanc = reste.find(' ');
            if (!reste.empty())
                mots.push_back(reste.substr(0, blanc));
            reste = blanc == std::string_view::npos ? std::string_view{} : reste.substr(blanc);
        }
        const auto x = mots.size() == 4 ? geometry::parseNumber(mots[2]) : std::nullopt;
        const auto y = mots.size() == 4 ? geometry::parseNumber(mots[3]) : std::nullopt;
        if (mots.empty() || mots[0] != "move" || !x || !y) {
            probleme(ici,
                     "étape de solution mal écrite\u00A0: on attend «\u00A0move NOM X Y\u00A0» ou "
                     "«\u00A0+ LIGNE DE FIGURE\u00A0»");
            return false;
        }
        if (!figure_.moveFreePoint(mots[1], *x, *y)) {
            probleme(ici, "«\u00A0" + std::string(mots[1]) +
                              "\u00A0» n'est pas un point libre que l'élève peut déplacer");
            return false;
        }
    }
    return true;
}

// The completion as the activity sends it once the check passes, on the figure as it stands:
// every line must be understood, the quoted measure must be a number of the figure, and for an
// author's check the completed figure must read back.
void Verificateur::verifieLaCompletion(Verification verification) {
    std::map<std::string, std::optional<double>> lues;
    for (const EnvoiDeCompletion& e : a_.completion) {
        if (e.condition)
            lues.try_emplace(e.condition->valeur, figure_.value(e.condition->valeur));
    }
    for (std::size_t i = 0; i < a_.completion.size(); ++i) {
        const EnvoiDeCompletion& e = a_.completion[i];
        if (e.condition) {
            const std::optional<double> v = lues[e.condition->valeur];
            if (!v) {
                probleme(o_.completion[i].front(),
                         "la condition lit «\u00A0" + e.condition->valeur +
                             "\u00A0», que la figure n'a pas parmi ses nombres");
                return;
            }
            if ((*v == e.condition->egaleA) != e.condition->siEgale)
                continue;
        }
        if (const auto d = figure_.add(e.lignes)) {
            const std::size_t ligne = static_cast<std::size_t>(std::max(d->line, 1)) - 1;
            const auto& positions = o_.completion[i];
            geometry::Diagnostic dansLaLigne = *d;
            dansLaLigne.line = 1;
            diagnostic(positions[std::min(ligne, positions.size() - 1)], dansLaLigne,
                       a_.solution.empty() ? "complétion (essayée sur la figure de départ, faute "
                                             "de «\u00A0solution\u00A0»)\u00A0: "
                                           : "complétion\u00A0: ");
            return;
        }
    }
    figure_.add(optionsFermees);
    if (verification == Verification::Complete && !figure_.load(figure_.text()).empty()) {
        probleme(o_.activite, "la figure complétée ne se relit pas");
        return;
    }
    if (a_.mesure && !figure_.value(a_.mesure->nom)) {
        probleme(o_.activite,
                 "la mesure «\u00A0" + a_.mesure->nom + "\u00A0» n'est pas un nombre de la figure");
    }
}

} // namespace

std::vector<ProblemeDeCahier> verifieLeCahier(const CahierLu& lu, Verification verification) {
    std::vector<ProblemeDeCahier> problemes;
    for (std::size_t i = 0; i < lu.cahier.activites.size(); ++i)
        Verificateur(lu.cahier.activites[i], lu.origines[i], problemes).verifie(verification);
    return problemes;
}

} // namespace talvinor::activities
