// SPDX-License-Identifier: GPL-3.0-or-later
// Layouts of the window with the reload of the activity that ends each of them.
#include "../../tests/support/fixed_screen.h"
#include "activities/notebook/builtin_notebook.h"
#include "app/form1.h"
#include "bench_application.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// One layout of the window on a 1920 × 1080 screen, with the reload of a solved live activity
// that ends it (activity 9: its proof and the live measurement are typeset again).
void BM_FormResizeSolvedLiveActivity(benchmark::State& state) {
    const talvinor::bench_support::BenchApplication app;
    const talvinor::testing_support::FixedScreen screen(1920 * 15, 1080 * 15);
    talvinor::Form1 form(talvinor::activities::cahierIntegre(), screen);
    form.Form_Load();
    form.LblNumAct_Click(8);
    form.CmdTest_Click();
    if (form.LblNumAct(8).BackColor() != 0x00C0FFC0u)
        state.SkipWithError("activity 9 was not solved");
    for (auto _ : state)
        form.Form_Resize();
    form.Timer1->setInterval(0);
}
BENCHMARK(BM_FormResizeSolvedLiveActivity)->Unit(benchmark::kMillisecond);

// One step of a window resized by hand on a 1366 × 768 screen, between 1100 × 700 and
// 1000 × 640 pixels, activity 15 open: the layout, the reload at the new size and the paint.
void BM_FormResizeStepActivity15(benchmark::State& state) {
    const talvinor::bench_support::BenchApplication app;
    const talvinor::testing_support::FixedScreen screen(1366 * 15, 768 * 15);
    talvinor::Form1 form(talvinor::activities::cahierIntegre(), screen);
    form.Form_Load();
    form.LblNumAct_Click(14);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    bool large = false;
    for (auto _ : state) {
        large = !large;
        form.Fenetre->Move(0, 0, large ? 1100 * 15 : 1000 * 15, large ? 700 * 15 : 640 * 15);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_FormResizeStepActivity15)->Unit(benchmark::kMillisecond);

} // namespace
