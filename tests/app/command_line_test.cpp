// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/program_identity.h"

#include <gtest/gtest.h>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace talvinor {
namespace {

struct Answer {
    std::optional<int> status;
    std::string out, err;
};

Answer answer(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    std::ostringstream out, err;
    const auto status = answerCommandLine(argv, out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, NoArgumentOpensTheWindow) {
    const Answer a = answer({});
    EXPECT_FALSE(a.status);
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(a.err, "");
}

TEST(CommandLine, VersionAndHelpAnswerOneLineEach) {
    const Answer version = answer({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Talvinor " + std::string(programVersion()) +
                               ", logiciel libre sous licence GPL version 3 ou ultérieure\n");
    EXPECT_EQ(version.err, "");

    const Answer help = answer({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, "Utilisation\u00A0: talvinor ouvre la fenêtre des activités, talvinor "
                        "--version affiche la version, talvinor --help cette aide\n");
    EXPECT_EQ(help.err, "");
}

// An output that takes nothing: it refuses each character, or, like a buffered file on a full
// disk, takes them all and fails when flushed.
class FailingOutput : public std::streambuf {
public:
    explicit FailingOutput(bool failsWhenFlushed) : failsWhenFlushed_(failsWhenFlushed) {}

private:
    int_type overflow(int_type c) override {
        return failsWhenFlushed_ ? traits_type::not_eof(c) : traits_type::eof();
    }
    int sync() override { return -1; }

    bool failsWhenFlushed_;
};

TEST(CommandLine, AnswerThatCannotBeWrittenIsReportedWithStatusOne) {
    const struct {
        std::string option, diagnostic;
    } answers[] = {{"--version", "la version"}, {"--help", "l'aide"}};
    for (const auto& [option, diagnostic] : answers) {
        for (const bool failsWhenFlushed : {false, true}) {
            SCOPED_TRACE(option + (failsWhenFlushed ? ", fails when flushed" : ", refuses"));
            std::string argument = option;
            char* const argv[] = {argument.data()};
            FailingOutput output(failsWhenFlushed);
            std::ostream out(&output);
            std::ostringstream err;
            EXPECT_EQ(answerCommandLine(argv, out, err), 1);
            EXPECT_EQ(err.str(), "talvinor\u00A0: " + diagnostic +
                                     " n'a pas pu être écrite sur la sortie standard\n");
        }
    }
}

struct Refusal {
    std::vector<std::string> arguments;
    std::string diagnostic;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    for (const std::string& argument : r.arguments)
        *os << '[' << argument << ']';
}

class CommandLineRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(CommandLineRefusal, DiagnosticOnErrorAndStatusTwo) {
    const Answer a = answer(GetParam().arguments);
    EXPECT_EQ(a.status, 2);
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(a.err, "talvinor\u00A0: " + GetParam().diagnostic + "\n");
}

std::string unknown(const std::string& quoted) {
    return "argument non reconnu «\u00A0" + quoted +
           "\u00A0», essayez «\u00A0talvinor --help\u00A0»";
}

const std::string oneAtATime = "une seule option à la fois, essayez «\u00A0talvinor --help\u00A0»";

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineRefusal,
    testing::Values(Refusal{{"-h"}, unknown("-h")}, Refusal{{"--Version"}, unknown("--Version")},
                    Refusal{{"--version=1"}, unknown("--version=1")},
                    Refusal{{"figure.txt"}, unknown("figure.txt")}, Refusal{{""}, unknown("")},
                    // Qt's own options are no more accepted than any other.
                    Refusal{{"-platform", "offscreen"}, unknown("-platform")},
                    Refusal{{"--help", "--bavard"}, unknown("--bavard")},
                    Refusal{{"--version", "--help"}, oneAtATime},
                    Refusal{{"--help", "--help"}, oneAtATime},
                    // Control bytes would act on the terminal: they are quoted as escapes.
                    Refusal{{"\x1B[31mrouge\n"}, unknown("\\x1B[31mrouge\\x0A")},
                    Refusal{{"\x7F\u00E9"}, unknown("\\x7F\u00E9")}));

} // namespace
} // namespace talvinor
