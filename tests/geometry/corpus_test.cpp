// Replays every figure text that once broke something, and the fuzzer's seeds: none may crash
// or hang, and whatever loads must survive the round trip.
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

std::vector<std::filesystem::path> corpusFiles() {
    std::vector<std::filesystem::path> files;
    std::stringstream dirs(TALVINOR_CORPUS_DIRS);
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
    auto files = corpusFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        Figure f;
        f.load(text);
        std::string once = f.text();
        Figure g;
        EXPECT_TRUE(g.load(once).empty()) << path;
        EXPECT_EQ(g.text(), once) << path;
        // The same bytes as an added line and as a test statement.
        Figure h = g;
        h.add(text);
        h.test(text);
        for (const DrawItem& item : h.drawItems())
            EXPECT_TRUE(std::isfinite(item.p1.x) && std::isfinite(item.p1.y)) << path;
    }
}

} // namespace
} // namespace talvinor::geometry
