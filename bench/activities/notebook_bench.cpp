// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a notebook of fifteen activities, as the program does before its window: the file read,
// every field checked, every figure loaded and its statements and completion tried. Start-up
// pays this on top of what it pays for the built-in activities.
#include "activities/notebook/builtin_notebook.h"
#include "activities/notebook/notebook_file.h"
#include "activities/notebook/notebook_writer.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

void BM_OpenNotebookOfFifteen(benchmark::State& state) {
    using namespace talvinor::activities;
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "talvinor-bench-quinze.talvinor";
    std::ofstream(path, std::ios::binary) << ecritLeCahier(cahierIntegre());
    for (auto _ : state) {
        CahierOuvert opened = ouvreLeCahier(path.string(), Verification::Ouverture);
        if (!std::holds_alternative<Cahier>(opened))
            state.SkipWithError("the notebook of the fifteen activities does not open");
        benchmark::DoNotOptimize(opened);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenNotebookOfFifteen)->Unit(benchmark::kMillisecond);

} // namespace
