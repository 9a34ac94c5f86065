// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace talvinor::activities {

// Texts shown to the pupil are mark-up for the typesetters, held as UTF-16; what is handed to a
// figure (its script, test statements, lines) is figure language, held as UTF-8 as the engine
// reads it.

// What a solved activity quotes: a length in centimetres or an angle in degrees.
enum class GenreDeMesure { Longueur, Angle };

// A named number of the figure that the hypothesis and the proof quote once the activity is
// solved, following the pupil's moves. Where those texts show it, they hold the mark below.
struct MesureCitee {
    std::string nom{};
    GenreDeMesure genre = GenreDeMesure::Longueur;
    bool operator==(const MesureCitee&) const = default;
};

// Where the quoted measure stands in the texts of a live activity.
inline constexpr std::u16string_view marqueDeLaMesure = u"{mesure}";

// A test statement of the check; its hint, when it has one, is told after a check that this
// statement failed.
struct TestDuDessin {
    std::string enonce{};
    std::u16string indice{};
    bool operator==(const TestDuDessin&) const = default;
};

// A completion send may depend on a named value of the figure, read once, on the figure as the
// pupil left it, before anything is sent.
struct ConditionDEnvoi {
    std::string valeur{};
    double egaleA = 0.0;
    // Sent when the value equals egaleA (exactly), or when it differs.
    bool siEgale = true;
    bool operator==(const ConditionDEnvoi&) const = default;
};

// Figure lines handed to the figure in one call, joined by CR.
struct EnvoiDeCompletion {
    std::string lignes{};
    std::optional<ConditionDEnvoi> condition{};
    bool operator==(const EnvoiDeCompletion&) const = default;
};

// One activity, as the pupil meets it and as the program checks and completes it. Its number is
// its place in its notebook.
struct Activite {
    // The palette label's tooltip shows it with a blank at each end.
    std::u16string titre{};
    // Shown while unsolved.
    std::u16string consigne{};
    // The button reads « Avoir le résumé » and the check always passes.
    bool observation = false;
    // Once solved, the texts below quote this measure where they hold marqueDeLaMesure.
    std::optional<MesureCitee> mesure{};
    // Once solved: the hypothesis in the instruction panel, the proof in three pieces.
    std::u16string hypothese{};
    std::u16string si{};
    std::u16string alors{};
    std::u16string donc{};
    // The "alors" piece goes on in the line where the "Si" piece ends, instead of a new line.
    bool alorsALaSuite = false;
    // Every statement must hold for the check to pass.
    std::vector<TestDuDessin> tests{};
    // Sent in order once the check passes.
    std::vector<EnvoiDeCompletion> completion{};
    // The figure script, CR LF line ends.
    std::string figure{};
    // Moves and lines that solve the activity, as the figure driver takes them; only a notebook
    // being checked uses them.
    std::vector<std::string> solution{};

    bool operator==(const Activite&) const = default;
};

// The activities a palette offers, in order, with the title the window's caption shows.
struct Cahier {
    std::u16string titre{};
    std::vector<Activite> activites{};
    bool operator==(const Cahier&) const = default;
};

// The palette's fifteen places, three rows of five: a notebook holds at most as many.
inline constexpr int activitesParCahier = 15;

} // namespace talvinor::activities
