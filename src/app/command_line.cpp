// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/program_identity.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace talvinor {

namespace {

constexpr int failedWriteStatus = 1;
constexpr int badArgumentStatus = 2;

// An argument quoted back as it came, but for the control bytes, which would act on the
// terminal: they are written \xNN.
std::string quoted(std::string_view argument) {
    std::string text;
    for (const char c : argument) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

std::optional<int> answerCommandLine(std::span<char* const> arguments, std::ostream& out,
                                     std::ostream& err) {
    if (arguments.empty())
        return std::nullopt;
    for (const std::string_view argument : arguments) {
        if (argument != "--version" && argument != "--help") {
            err << "talvinor\u00A0: argument non reconnu «\u00A0" << quoted(argument)
                << "\u00A0», essayez «\u00A0talvinor --help\u00A0»\n";
            return badArgumentStatus;
        }
    }
    if (arguments.size() > 1) {
        err << "talvinor\u00A0: une seule option à la fois, essayez «\u00A0talvinor "
               "--help\u00A0»\n";
        return badArgumentStatus;
    }
    const bool version = std::string_view(arguments.front()) == "--version";
    if (version)
        out << "Talvinor " << programVersion()
            << ", logiciel libre sous licence GPL version 3 ou ultérieure\n";
    else
        out << "Utilisation\u00A0: talvinor ouvre la fenêtre des activités, talvinor --version "
               "affiche la version, talvinor --help cette aide\n";
    // A full disk often shows only when the buffered answer is flushed.
    if (!out.flush()) {
        err << "talvinor\u00A0: " << (version ? "la version" : "l'aide")
            << " n'a pas pu être écrite sur la sortie standard\n";
        return failedWriteStatus;
    }
    return 0;
}

} // namespace talvinor
