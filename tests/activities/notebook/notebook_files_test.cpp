// SPDX-License-Identifier: GPL-3.0-or-later
// Notebooks as files: the example installed with the program, the fuzzer's corpus, and the files
// that cannot be notebooks.
#include "activities/notebook/notebook_file.h"
#include "activities/notebook/notebook_format.h"
#include "notebook_checks.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace talvinor::activities {
namespace {

// Opens notebooks from disk and checks either the activities obtained or the messages given.
// ouvreLeCahier returns one or the other in a variant, and problemes turns it into a list that is
// empty when a notebook was opened. The corpus files go another way: their bytes are read whole,
// in binary, and handed to replayNotebook. The tests on NotebookFile write their own files in a
// folder that lasts for one test.
std::string contenuDe(const std::filesystem::path& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> problemes(const CahierOuvert& ouvert) {
    const auto* p = std::get_if<std::vector<std::string>>(&ouvert);
    return p ? *p : std::vector<std::string>{};
}

TEST(NotebookFiles, TheExampleHasThreeActivitiesThatItsSolutionsSolve) {
    const CahierOuvert ouvert = ouvreLeCahier(TALVINOR_EXAMPLE_NOTEBOOK, Verification::Complete);
    // Comparing with an empty list, rather than asking for a Cahier, prints the messages when the
    // example fails. It also stops the test before std::get, which would throw.
    ASSERT_EQ(problemes(ouvert), std::vector<std::string>{});
    const Cahier& cahier = std::get<Cahier>(ouvert);
    ASSERT_EQ(cahier.activites.size(), 3u);
    for (const Activite& a : cahier.activites) {
        EXPECT_FALSE(a.solution.empty());
        EXPECT_FALSE(a.observation);
        // One hint among all the tests of an activity is enough; not every test needs one.
        bool unIndice = false;
        for (const TestDuDessin& t : a.tests)
            unIndice = unIndice || !t.indice.empty();
        EXPECT_TRUE(unIndice);
    }
}

TEST(NotebookFiles, TheCorpusKeepsItsPromises) {
    std::size_t vus = 0;
    for (const auto& e : std::filesystem::directory_iterator(TALVINOR_NOTEBOOK_CORPUS_DIR)) {
        EXPECT_EQ(fuzzing::replayNotebook(contenuDe(e.path())), "") << e.path();
        ++vus;
    }
    // An empty folder would run the loop zero times and pass without checking anything.
    EXPECT_GT(vus, 0u);
}

class NotebookFile : public testing::Test {
protected:
    void SetUp() override {
        // The process number and the test's name keep tests run in parallel from sharing, or
        // removing, each other's folder.
        dossier = std::filesystem::path(::testing::TempDir()) /
                  ("talvinor-cahiers-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dossier);
    }
    void TearDown() override { std::filesystem::remove_all(dossier); }

    std::string ecris(const std::string& nom, const std::string& contenu) {
        const std::filesystem::path chemin = dossier / nom;
        // The unnamed stream is destroyed at the end of this statement, so the file is written and
        // closed before its path is returned.
        std::ofstream(chemin, std::ios::binary) << contenu;
        return chemin.string();
    }

    std::filesystem::path dossier;
};

// Each file is named in the message as it was given.
TEST_F(NotebookFile, WhatCannotBeReadIsToldWithTheFilesName) {
    const std::string absent = (dossier / "absent.talvinor").string();
    // One byte over the limit, the smallest size that must be refused.
    const std::string gros = ecris("gros.talvinor", std::string(tailleMaximaleDuCahier + 1, '#'));
    const std::string vide = ecris("vide.talvinor", "");
    const std::string casse = ecris("casse.talvinor", "cahier : X\nactivité : A\nconsigne : c\n");
    // /dev/zero never ends, so it has to be refused for its kind before it is read to the end.
    // Problems of content add line and column after the name; problems of the file itself do not.
    const struct {
        std::string chemin;
        std::string attendu;
    } rows[] = {
        {absent, absent + ": ce fichier n'existe pas"},
        {dossier.string(), dossier.string() + ": c'est un dossier, pas un cahier"},
        {"/dev/zero", "/dev/zero: ce n'est pas un fichier ordinaire\u00A0: il ne peut pas être lu"},
        {gros, gros + ": ce fichier est trop gros pour un cahier (plus d'un Mio)"},
        {vide, vide + ":1:1: le cahier est vide"},
        {casse, casse + ":2:1: l'activité"},
    };
    for (const auto& row : rows) {
        const std::vector<std::string> p =
            problemes(ouvreLeCahier(row.chemin, Verification::Ouverture));
        ASSERT_FALSE(p.empty()) << row.chemin;
        EXPECT_TRUE(p.front().starts_with(row.attendu)) << p.front();
    }
}

// Control bytes in a file's name would act on the terminal that shows the message.
TEST_F(NotebookFile, ControlBytesOfTheNameAreWrittenAsEscapes) {
    // No such file is needed, since the message for a missing one repeats the name. Only the bytes
    // 1B and 0A become escapes: "[31m" is plain text and stays.
    const std::vector<std::string> p =
        problemes(ouvreLeCahier("a\x1B[31m\n.talvinor", Verification::Ouverture));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p.front(), "a\\x1B[31m\\x0A.talvinor: ce fichier n'existe pas");
}

} // namespace
} // namespace talvinor::activities
