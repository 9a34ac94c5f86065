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

// Checks how the program's arguments become an answer: a status to end with, a notebook name, and
// the text written on the output and on the error stream. The tests go through the helper
// answer(), which calls answerCommandLine on string streams and gathers the four results, so no
// process is started. An empty status goes with opening the window, 0 with an answer given, 1 with
// an answer that could not be written and 2 with refused arguments. The refusals form a table
// whose diagnostics are put together by small functions sharing the same French wording.
struct Answer {
    std::optional<int> status;
    std::optional<std::string> notebook;
    std::string out, err;
};

// The list starts at the first real argument, without the program's name, so an empty list is a
// bare start. When a stream is passed in `to`, the answer goes there and `out` in the result stays
// empty.
Answer answer(std::vector<std::string> arguments, std::ostream* to = nullptr) {
    std::vector<char*> argv;
    // The loop takes references because argv keeps pointers into these strings; pointers into
    // copies would dangle after each turn. The parameter is held by value, so the strings live
    // until the call is over.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    std::ostringstream out, err;
    const CommandLine asked = answerCommandLine(argv, to ? *to : out, err);
    return {asked.status, asked.notebook, out.str(), err.str()};
}

TEST(CommandLine, NoArgumentOpensTheWindowOnTheBuiltInActivities) {
    const Answer a = answer({});
    EXPECT_FALSE(a.status);
    EXPECT_FALSE(a.notebook);
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(a.err, "");
}

TEST(CommandLine, ANameOpensTheWindowOnThatNotebook) {
    for (const std::string name : {"cours.talvinor", "figure.txt", "-tiret.talvinor"}) {
        // A lone argument with a leading dash is taken for an option, as `-h` is in the table of
        // refusals, so such a name is passed after `--`.
        const Answer a = name.starts_with('-') ? answer({"--", name}) : answer({name});
        EXPECT_FALSE(a.status) << name;
        EXPECT_EQ(a.notebook, name);
        EXPECT_EQ(a.err, "");
    }
}

TEST(CommandLine, BuiltinWritesTheNotebookOfTheFifteenActivities) {
    const Answer a = answer({"--builtin"});
    EXPECT_EQ(a.status, 0);
    // Two lines stand for the whole notebook: its heading and one activity's title. The newline in
    // each pattern makes the match reach the end of the line.
    EXPECT_TRUE(a.out.find("cahier : Talvinor\n") != std::string::npos);
    EXPECT_TRUE(a.out.find("activité : Points de la bissectrice d'un angle\n") !=
                std::string::npos);
    EXPECT_EQ(a.err, "");
}

TEST(CommandLine, VersionAndHelpAnswer) {
    const Answer version = answer({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Talvinor " + std::string(programVersion()) +
                               ", logiciel libre sous licence GPL version 3 ou ultérieure\n");
    EXPECT_EQ(version.err, "");

    const Answer help = answer({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Utilisation\u00A0:\n"));
    for (const char* usage : {"talvinor CAHIER", "talvinor --check CAHIER", "talvinor --builtin",
                              "talvinor --version", "talvinor --help"})
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
    EXPECT_EQ(help.err, "");
}

// An output that takes nothing: it refuses each character, or, like a buffered file on a full
// disk, takes them all and fails when flushed.
class FailingOutput : public std::streambuf {
public:
    explicit FailingOutput(bool failsWhenFlushed) : failsWhenFlushed_(failsWhenFlushed) {}

private:
    // The buffer sets up no put area, so every character written comes here. Returning eof refuses
    // it and puts the stream in error; not_eof(c) is never eof, so it counts as taken.
    int_type overflow(int_type c) override {
        return failsWhenFlushed_ ? traits_type::not_eof(c) : traits_type::eof();
    }
    // A flush that gets -1 sets the stream's bad bit. In the mode that takes every character this
    // is the sole sign of failure, so status 1 is reached only if the stream is flushed before its
    // state is read.
    int sync() override { return -1; }

    bool failsWhenFlushed_;
};

// A full disk or a closed pipe: the answer is not given, and that is said.
TEST(CommandLine, AnswerThatCannotBeWrittenIsReportedWithStatusOne) {
    for (const std::string option : {"--version", "--help", "--builtin"}) {
        for (const bool failsWhenFlushed : {false, true}) {
            SCOPED_TRACE(option + (failsWhenFlushed ? ", fails when flushed" : ", refuses"));
            FailingOutput output(failsWhenFlushed);
            std::ostream out(&output);
            const Answer a = answer({option}, &out);
            EXPECT_EQ(a.status, 1);
            EXPECT_EQ(a.err, "talvinor\u00A0: la réponse n'a pas pu être écrite sur la sortie "
                             "standard (disque plein ou sortie fermée\u00A0?)\n");
        }
    }
}

struct Refusal {
    std::vector<std::string> arguments;
    std::string diagnostic;
};

// GoogleTest finds this function by its name and argument type and uses it to show the parameter
// of a failing case: `--check` followed by `a` is shown as [--check][a], and an empty argument as
// [].
void PrintTo(const Refusal& r, std::ostream* os) {
    for (const std::string& argument : r.arguments)
        *os << '[' << argument << ']';
}

class CommandLineRefusal : public testing::TestWithParam<Refusal> {};

// The prefix and the final newline are added here, so the table holds only the middle of each
// diagnostic.
TEST_P(CommandLineRefusal, DiagnosticOnErrorAndStatusTwo) {
    const Answer a = answer(GetParam().arguments);
    EXPECT_EQ(a.status, 2);
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(a.err, "talvinor\u00A0: " + GetParam().diagnostic + "\n");
}

// Must stay above oneAtATime, which appends it: constants of one file that are built at start-up
// are built in the order they stand.
const std::string tryHelp = ", essayez «\u00A0talvinor --help\u00A0»";

// Takes the argument as the diagnostic shows it, with control bytes already written as escapes.
std::string unknown(const std::string& quoted) {
    return "argument non reconnu «\u00A0" + quoted + "\u00A0»" + tryHelp;
}

// Names the first argument in excess: for `a.talvinor b.talvinor` that is the second.
std::string tooMany(const std::string& quoted) {
    return "argument de trop «\u00A0" + quoted + "\u00A0»" + tryHelp;
}

const std::string oneAtATime = "une seule option à la fois" + tryHelp;

// The cases also fix which diagnostic wins. After `--check a`, a further `b` is one argument too
// many, but `--builtin` is a second option; an option given twice counts as two. An unknown option
// after `--help` is reported as unknown. Escaping touches the byte 7F but leaves é as it is.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineRefusal,
    testing::Values(Refusal{{"-h"}, unknown("-h")}, Refusal{{"--Version"}, unknown("--Version")},
                    Refusal{{"--version=1"}, unknown("--version=1")}, Refusal{{""}, unknown("")},
                    Refusal{{"a.talvinor", "b.talvinor"}, tooMany("b.talvinor")},
                    Refusal{{"--builtin", "a.talvinor"}, tooMany("a.talvinor")},
                    Refusal{{"--check"}, "--check attend le cahier à vérifier" + tryHelp},
                    Refusal{{"--check", "a", "b"}, tooMany("b")},
                    Refusal{{"--check", "a", "--builtin"}, oneAtATime},
                    // Qt's own options are no more accepted than any other.
                    Refusal{{"-platform", "offscreen"}, unknown("-platform")},
                    Refusal{{"--help", "--bavard"}, unknown("--bavard")},
                    Refusal{{"--version", "--help"}, oneAtATime},
                    Refusal{{"--help", "--help"}, oneAtATime},
                    // Control bytes would act on the terminal: they are quoted as escapes.
                    Refusal{{"-\x1B[31mrouge\n"}, unknown("-\\x1B[31mrouge\\x0A")},
                    Refusal{{"a", "\x7F\u00E9"}, tooMany("\\x7F\u00E9")}));

} // namespace
} // namespace talvinor
