// SPDX-License-Identifier: GPL-3.0-or-later
// Replays every figure text that once broke something, and the fuzzers' seeds and findings:
// none may crash or hang, whatever loads must read back to the same figure, and every move
// sequence must keep its promises.
#include "figure_checks.h"
#include "geometry/figure.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace talvinor::geometry {
namespace {

std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {(std::istreambuf_iterator<char>(in)), {}};
}

std::vector<std::filesystem::path> corpusFiles(const char* directories) {
    std::vector<std::filesystem::path> files;
    std::stringstream dirs(directories);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (!std::filesystem::is_directory(dir))
            continue;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.is_regular_file())
                files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Corpus, EveryTextSurvives) {
    auto files = corpusFiles(TALVINOR_CORPUS_DIRS);
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        std::string text = contentOf(path);
        EXPECT_EQ(fuzzing::replayText(text), "") << path;
        // The same bytes as a test statement.
        Figure f;
        f.load(text);
        Diagnostic why;
        int answer = f.test(text, &why);
        EXPECT_TRUE(answer == 0 || answer == 1 || (answer == 2 && !why.message.empty())) << path;
    }
}

TEST(Corpus, EveryMoveSequenceKeepsItsPromises) {
    auto files = corpusFiles(TALVINOR_MOVES_CORPUS_DIR);
    ASSERT_FALSE(files.empty());
    for (const auto& path : files)
        EXPECT_EQ(fuzzing::replayMoves(contentOf(path)), "") << path;
}

} // namespace
} // namespace talvinor::geometry
