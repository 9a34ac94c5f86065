// SPDX-License-Identifier: GPL-3.0-or-later
// talvinor-figure: loads a figure text and answers commands read from standard input.
#include "figure_commands.h"
#include "figures/scripts/figure_scripts.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// Returns the exit status, so that main can end with it directly. The message goes to standard
// error, leaving standard output to the answers.
int usage() {
    std::cerr << "usage : talvinor-figure FICHIER | - | --figure N\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3)
        return usage();
    std::string arg = argv[1];
    std::string text;
    if (arg == "--figure") {
        if (argc != 3)
            return usage();
        int n = 0;
        try {
            // stoi throws when the argument does not start with a number or the number does not
            // fit an int.
            n = std::stoi(argv[2]);
        } catch (...) {
            return usage();
        }
        std::string_view script = talvinor::scripts::figureScript(n);
        // An empty script means there is no figure with that number.
        if (script.empty()) {
            std::cerr << "figure " << argv[2] << " absente\n";
            return 2;
        }
        text = std::string(script);
    } else if (argc == 2 && arg == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
        std::cin.clear();
    } else if (argc == 2) {
        // Binary mode keeps the file's line ends as they are.
        std::ifstream in(arg, std::ios::binary);
        if (!in) {
            std::cerr << "impossible de lire " << arg << "\n";
            return 2;
        }
        text.assign(std::istreambuf_iterator<char>(in), {});
    } else {
        return usage();
    }
    talvinor::geometry::Figure figure;
    // Diagnostics do not stop the program: commands are still answered, and the exit status
    // becomes 1 at the end.
    auto diagnostics = figure.load(text);
    for (const auto& d : diagnostics)
        std::cerr << d.text() << "\n";
    // With the text on standard input there is nothing left to read commands from.
    if (arg != "-") {
        std::string line;
        while (std::getline(std::cin, line)) {
            // getline removes only the line feed, so input with CRLF line ends would leave a
            // carriage return in the command.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Flushing after each answer lets a program at the other end of a pipe read it before
            // sending its next command.
            std::cout << talvinor::tools::runCommand(figure, line) << "\n" << std::flush;
        }
    }
    return diagnostics.empty() ? 0 : 1;
}
