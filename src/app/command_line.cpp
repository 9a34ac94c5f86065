#include "app/command_line.h"

#include "app/program_identity.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace talvinor {

namespace {

constexpr int statutMauvaisArgument = 2;

// An argument quoted back as it came, but for the control bytes, which would act on the
// terminal: they are written \xNN.
std::string citation(std::string_view argument) {
    std::string texte;
    for (const char c : argument) {
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x20 || octet == 0x7F) {
            char echappe[5];
            std::snprintf(echappe, sizeof echappe, "\\x%02X", octet);
            texte += echappe;
        } else {
            texte += c;
        }
    }
    return texte;
}

} // namespace

std::optional<int> answerCommandLine(std::span<char* const> arguments, std::ostream& out,
                                     std::ostream& err) {
    if (arguments.empty())
        return std::nullopt;
    for (const std::string_view argument : arguments) {
        if (argument != "--version" && argument != "--help") {
            err << "talvinor\u00A0: argument non reconnu «\u00A0" << citation(argument)
                << "\u00A0», essayez «\u00A0talvinor --help\u00A0»\n";
            return statutMauvaisArgument;
        }
    }
    if (arguments.size() > 1) {
        err << "talvinor\u00A0: une seule option à la fois, essayez «\u00A0talvinor "
               "--help\u00A0»\n";
        return statutMauvaisArgument;
    }
    if (std::string_view(arguments.front()) == "--version")
        out << "Talvinor " << programVersion()
            << ", logiciel libre sous licence GPL version 3 ou ultérieure\n";
    else
        out << "Utilisation\u00A0: talvinor ouvre la fenêtre des activités, talvinor --version "
               "affiche la version, talvinor --help cette aide\n";
    return 0;
}

} // namespace talvinor
