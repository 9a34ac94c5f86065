// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start on a 1366 × 768 screen: what start-up runs (the window asked for, the
// controls, the first layout and the loading of activity 1, the first picture once the window is
// exposed), then that and what the event loop does next (whatever waits for the first picture);
// and the first opening of another activity.
#include "../../tests/support/fixed_screen.h"
#include "activities/notebook/builtin_notebook.h"
#include "app/form1.h"
#include "bench_application.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void startWindow(benchmark::State& state, int eventRounds) {
    const talvinor::bench_support::BenchApplication app;
    const talvinor::testing_support::FixedScreen screen(1366 * 15, 768 * 15);
    for (auto _ : state) {
        auto form =
            std::make_unique<talvinor::Form1>(talvinor::activities::cahierIntegre(), screen);
        form->Form_Load();
        for (int i = 0; i < eventRounds; ++i)
            QCoreApplication::processEvents();
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_FormLoad(benchmark::State& state) {
    startWindow(state, 0);
}
BENCHMARK(BM_FormLoad)->Unit(benchmark::kMillisecond);

void BM_FormStartWithEventRounds(benchmark::State& state) {
    startWindow(state, 3);
}
BENCHMARK(BM_FormStartWithEventRounds)->Unit(benchmark::kMillisecond);

// The first opening of activity 15 in a window started and settled: its loading and picture, and
// the reading of its figure when it was not read before.
void BM_FormFirstOpeningOfActivity15(benchmark::State& state) {
    const talvinor::bench_support::BenchApplication app;
    const talvinor::testing_support::FixedScreen screen(1366 * 15, 768 * 15);
    for (auto _ : state) {
        state.PauseTiming();
        auto form =
            std::make_unique<talvinor::Form1>(talvinor::activities::cahierIntegre(), screen);
        form->Form_Load();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        state.ResumeTiming();
        form->LblNumAct_Click(14);
        QCoreApplication::processEvents();
        state.PauseTiming();
        form->Timer1->setInterval(0);
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FormFirstOpeningOfActivity15)->Unit(benchmark::kMillisecond);

} // namespace
