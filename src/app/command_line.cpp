// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "activities/notebook/builtin_notebook.h"
#include "activities/notebook/notebook_file.h"
#include "activities/notebook/notebook_writer.h"
#include "app/program_identity.h"
#include "geometry/text_util.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace talvinor {

namespace {

// A failed write takes this status too, whatever the command was: `--version` into a full disk
// ends with 1, not 0.
constexpr int problemStatus = 1;
constexpr int badArgumentStatus = 2;

const char* const help =
    "Utilisation\u00A0:\n"
    "  talvinor                  ouvre la fenêtre des quinze activités\n"
    "  talvinor CAHIER           ouvre la fenêtre sur les activités d'un cahier (.talvinor)\n"
    "  talvinor --check CAHIER   vérifie un cahier et écrit chaque problème en\n"
    "                            «\u00A0FICHIER:LIGNE:COLONNE: message\u00A0»\n"
    "  talvinor --builtin        écrit le cahier des quinze activités sur la sortie standard\n"
    "  talvinor --version        affiche la version\n"
    "  talvinor --help           affiche cette aide\n";

// Each refusal is decided before anything goes to `out`, so a refused command line leaves standard
// output empty.
CommandLine refused(std::ostream& err, const std::string& why) {
    err << "talvinor\u00A0: " << why << ", essayez «\u00A0talvinor --help\u00A0»\n";
    return {badArgumentStatus, {}};
}

// A full disk or a closed output must not pass for an answer given.
CommandLine written(std::ostream& out, std::ostream& err, int status) {
    // Buffered text may fail only when it is pushed out, so the stream is tested after the flush;
    // tested before, a full disk could still look like success.
    out.flush();
    if (out)
        return {status, {}};
    err << "talvinor\u00A0: la réponse n'a pas pu être écrite sur la sortie standard (disque "
           "plein ou sortie fermée\u00A0?)\n";
    return {problemStatus, {}};
}

// A notebook without problems writes nothing and gives 0, so there is no stream to test. Otherwise
// the problems go to `out`, not `err`, since they are the answer asked for.
CommandLine checked(const std::string& path, std::ostream& out, std::ostream& err) {
    const activities::CahierOuvert ouvert =
        activities::ouvreLeCahier(path, activities::Verification::Complete);
    const auto* problems = std::get_if<std::vector<std::string>>(&ouvert);
    if (problems == nullptr)
        return {0, {}};
    for (const std::string& problem : *problems)
        out << problem << '\n';
    return written(out, err, problemStatus);
}

} // namespace

CommandLine answerCommandLine(std::span<char* const> arguments, std::ostream& out,
                              std::ostream& err) {
    static constexpr std::string_view known[] = {"--version", "--help", "--builtin", "--check"};
    std::optional<std::string_view> option;
    std::vector<std::string> files;
    bool optionsEnded = false;
    // Only the first `--` ends the options; what follows is a file even with a leading dash, so
    // `-- --check` opens a notebook named "--check". An empty argument is refused even there, and
    // a lone `-` counts as an unknown option.
    for (const std::string_view argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (argument.empty() ||
                   (!optionsEnded && argument.starts_with('-') &&
                    std::find(std::begin(known), std::end(known), argument) == std::end(known))) {
            return refused(err, "argument non reconnu «\u00A0" +
                                    geometry::escapedControlBytes(argument) + "\u00A0»");
        } else if (!optionsEnded && argument.starts_with('-')) {
            // Repeating the same option is refused as well: `--help --help` ends with 2.
            if (option)
                return refused(err, "une seule option à la fois");
            option = argument;
        } else {
            files.emplace_back(argument);
        }
    }
    // One file for the window or for `--check`, none for the others: `--version a` is refused
    // naming "a", and `a b c` is refused naming "c", the last one.
    const std::size_t filesTaken = !option || option == "--check" ? 1 : 0;
    if (files.size() > filesTaken)
        return refused(err, "argument de trop «\u00A0" +
                                geometry::escapedControlBytes(files.back()) + "\u00A0»");
    // An empty status tells the caller to open the window; an empty notebook then means the
    // built-in activities.
    if (!option)
        return {{}, files.empty() ? std::nullopt : std::optional<std::string>(files.front())};
    if (*option == "--check") {
        if (files.empty())
            return refused(err, "--check attend le cahier à vérifier");
        return checked(files.front(), out, err);
    }
    // `known` has let through only four options, so the last branch is `--help`. An option added
    // there without its own branch here would print the help.
    if (*option == "--builtin")
        out << activities::ecritLeCahier(activities::cahierIntegre());
    else if (*option == "--version")
        out << "Talvinor " << programVersion()
            << ", logiciel libre sous licence GPL version 3 ou ultérieure\n";
    else
        out << help;
    return written(out, err, 0);
}

} // namespace talvinor
