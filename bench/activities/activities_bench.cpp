// SPDX-License-Identifier: GPL-3.0-or-later
// The work the window repeats while a pupil looks at an activity: the tick of the live
// statements every 400 ms (a figure reload, unchanged value or new value), and a loading.
#include "../../tests/support/fixed_screen.h"
#include "../../tests/support/paint_counter.h"
#include "activities/notebook/builtin_notebook.h"
#include "app/form1.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// An application and a started window on a 1920 × 1080 screen, for one benchmark; the window
// goes before the application.
struct StartedForm {
    StartedForm() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        form = std::make_unique<talvinor::Form1>(talvinor::activities::cahierIntegre(), screen);
        form->Form_Load();
    }
    ~StartedForm() { form.reset(); }

    int argc = 1;
    char name[26] = "talvinor-bench-activities";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    talvinor::testing_support::FixedScreen screen{1920 * 15, 1080 * 15};
    std::unique_ptr<talvinor::Form1> form;
};

// Solves activity n through its check (9 and 10 always pass).
bool solve(talvinor::Form1& form, int n) {
    if (form.NumExo != n)
        form.LblNumAct_Click(static_cast<std::int16_t>(n - 1));
    form.CmdTest_Click();
    return form.LblNumAct(n - 1).BackColor() == 0x00C0FFC0u;
}

void BM_TickUnchangedAngle(benchmark::State& state) {
    StartedForm started;
    talvinor::Form1& form = *started.form;
    if (!solve(form, 9))
        state.SkipWithError("activity 9 was not solved");
    for (auto _ : state)
        form.Timer1_Timer();
    form.Timer1->setInterval(0);
}
BENCHMARK(BM_TickUnchangedAngle)->Unit(benchmark::kMicrosecond);

// The same tick as the timer runs it, with what it leaves the event loop to do (repaints
// included) done before the next one: what a solved activity left alone costs, every 400 ms.
void BM_TickUnchangedAngleThroughTheEventLoop(benchmark::State& state) {
    StartedForm started;
    talvinor::Form1& form = *started.form;
    if (!solve(form, 9))
        state.SkipWithError("activity 9 was not solved");
    QCoreApplication::processEvents();
    talvinor::testing_support::PaintCounter counter(*QCoreApplication::instance());
    for (auto _ : state) {
        form.Timer1_Timer();
        QCoreApplication::processEvents();
    }
    form.Timer1->setInterval(0);
    state.counters["paints"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickUnchangedAngleThroughTheEventLoop)->Unit(benchmark::kMicrosecond);

// A new value at every tick: both panels typeset again.
void BM_TickNewAngle(benchmark::State& state) {
    StartedForm started;
    talvinor::Form1& form = *started.form;
    if (!solve(form, 10))
        state.SkipWithError("activity 10 was not solved");
    for (auto _ : state) {
        form.DerniereMesure = -1.0;
        form.Timer1_Timer();
    }
    form.Timer1->setInterval(0);
}
BENCHMARK(BM_TickNewAngle)->Unit(benchmark::kMicrosecond);

void BM_LoadUnsolvedActivity(benchmark::State& state) {
    StartedForm started;
    talvinor::Form1& form = *started.form;
    form.LblNumAct_Click(13);
    for (auto _ : state)
        form.ChargeExo();
}
BENCHMARK(BM_LoadUnsolvedActivity)->Unit(benchmark::kMicrosecond);

} // namespace
