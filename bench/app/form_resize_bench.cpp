// SPDX-License-Identifier: GPL-3.0-or-later
// One layout of the window on a 1920 × 1080 screen, with the reload of a solved live activity
// that ends it (activity 9: its proof and the live measurement are typeset again).
#include "../../tests/support/fixed_screen.h"
#include "activities/notebook/builtin_notebook.h"
#include "app/form1.h"
#include "bench_application.h"

#include <benchmark/benchmark.h>

namespace {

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

} // namespace
