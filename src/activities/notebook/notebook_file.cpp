// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/notebook/notebook_file.h"

#include "activities/notebook/notebook_format.h"
#include "geometry/text_util.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace talvinor::activities {

namespace {

// The file's bytes, or why they cannot be read.
struct Octets {
    std::string lus;
    std::string erreur;
};

Octets contenu(const std::string& chemin) {
    std::error_code erreur;
    const auto etat = std::filesystem::status(chemin, erreur);
    if (etat.type() == std::filesystem::file_type::not_found)
        return {{}, "ce fichier n'existe pas"};
    if (std::filesystem::is_directory(etat))
        return {{}, "c'est un dossier, pas un cahier"};
    // A pipe or a device could be read for ever: only ordinary files are notebooks.
    if (erreur || !std::filesystem::is_regular_file(etat))
        return {{}, "ce n'est pas un fichier ordinaire\u00A0: il ne peut pas être lu"};
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier)
        return {{}, "ce fichier ne peut pas être lu (droits d'accès\u00A0?)"};
    // One byte more than a notebook may hold tells a file too large.
    std::string lus(tailleMaximaleDuCahier + 1, '\0');
    fichier.read(lus.data(), static_cast<std::streamsize>(lus.size()));
    if (fichier.bad())
        return {{}, "la lecture de ce fichier a échoué"};
    lus.resize(static_cast<std::size_t>(fichier.gcount()));
    if (lus.size() > tailleMaximaleDuCahier)
        return {{}, "ce fichier est trop gros pour un cahier (plus d'un Mio)"};
    return {std::move(lus), {}};
}

} // namespace

CahierOuvert ouvreLeCahier(const std::string& chemin, Verification verification) {
    // The file is named in the messages as it was given, but for control bytes, which would act
    // on a terminal.
    const std::string nom = geometry::escapedControlBytes(chemin);
    const Octets octets = contenu(chemin);
    if (!octets.erreur.empty())
        return std::vector<std::string>{nom + ": " + octets.erreur};
    CahierLu cahier = litLeCahier(octets.lus);
    std::vector<ProblemeDeCahier> problemes = std::move(cahier.problemes);
    if (problemes.empty())
        problemes = verifieLeCahier(cahier, verification);
    if (problemes.empty())
        return std::move(cahier.cahier);
    std::vector<std::string> lignes;
    for (const ProblemeDeCahier& p : problemes) {
        lignes.push_back(nom + ":" + std::to_string(p.ou.ligne) + ":" +
                         std::to_string(p.ou.colonne) + ": " + p.message);
    }
    return lignes;
}

} // namespace talvinor::activities
