// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../../tests/support/paint_counter.h"
#include "figure_bench.h"
#include "figures/interaction/point_picker.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>

namespace {

using talvinor::figures::FigureControl;
using talvinor::figures::bench::figure;
using talvinor::figures::bench::send;

// The figure's last movable free point held by the mouse and swept to and fro over 80 pixels,
// one pixel a step, so that readings such as "AB = \val(xd,2)\ cm" change as they do under a
// pupil's hand: one step is a mouse event, the engine's move, the scene's layout and the
// finished repaint of what changed, without waiting for the screen's next refresh. CPU time is
// the whole process's: the raster engine blends long runs of pixels on helper threads.
void dragStep(benchmark::State& state) {
    auto control = figure(static_cast<int>(state.range(0)));
    const auto points = control->modeHost().figure().freePoints();
    std::string moved;
    for (const auto& point : points) {
        if (point.movable)
            moved = point.name;
    }
    if (moved.empty()) {
        state.SkipWithError("no movable point");
        return;
    }
    const auto& view = control->view();
    const QPointF at = view.toPixel(control->modeHost().figure().freePoint(moved)->position);
    send(*control, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    if (!control->isDragging()) {
        state.SkipWithError("the point could not be taken");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        const int phase = i++ % 160;
        const double along = phase < 80 ? phase : 160 - phase;
        send(*control, QEvent::MouseMove, at + QPointF(along, -along / 2.0), Qt::NoButton,
             Qt::LeftButton);
        benchmark::DoNotOptimize(control->scene());
        QCoreApplication::processEvents();
    }
    send(*control, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    state.SetLabel(moved);
}
BENCHMARK(dragStep)->Arg(3)->Arg(9)->Arg(13)->Arg(15)->MeasureProcessCPUTime()->Unit(
    benchmark::kMicrosecond);

// A drag as the pupil's hand makes it, at the figure's size on a 1600 x 900 screen: real mouse
// events handed to the window system's queue and delivered by the event loop, 120 a second, on
// one and a half turns of a 60-pixel circle, then the release and the last repaint. One step is
// one move with its share of the repaints (the "paints" counter), in the process's CPU time:
// the waits between moves are not counted. The point held is the red one the pupils drag, seen over
// B1, M0 or P0 in figures 1, 13 and 15.
void dragThroughTheEventLoop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto control = figure(n, QSize(689, 459));
    const char* held = n == 1 ? "B1" : n == 13 ? "M0" : "P0";
    const auto point = control->modeHost().figure().freePoint(held);
    QWindow* window = control->windowHandle();
    if (!point || !window) {
        state.SkipWithError("no point to hold");
        return;
    }
    const QPoint start = talvinor::figures::visibleSpot(
                             *point, control->modeHost().figure().drawItems(), control->view())
                             .toPoint();
    QTest::mouseMove(window, start);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    QTest::qWait(50);
    if (!control->isDragging()) {
        state.SkipWithError("the point could not be taken");
        return;
    }
    talvinor::testing_support::PaintCounter counter(*control);
    int k = 0;
    for (auto _ : state) {
        const double a = 3.0 * std::numbers::pi * (++k % 360) / 360.0;
        QTest::mouseMove(window, start + QPoint(static_cast<int>(-60.0 + 60.0 * std::cos(a)),
                                                static_cast<int>(60.0 * std::sin(a))));
        QTest::qWait(8);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start);
    QTest::qWait(50);
    state.counters["paints"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    state.SetLabel(held);
}
BENCHMARK(dragThroughTheEventLoop)
    ->Arg(1)
    ->Arg(13)
    ->Arg(15)
    ->Iterations(360)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

// The engine's part of a drag step: the move of the free point with the re-evaluation of what
// depends on it, then (engineDrawList) the list of what to draw that the scene is laid out from.
void engineMove(benchmark::State& state, bool withDrawList) {
    auto control = figure(static_cast<int>(state.range(0)));
    talvinor::geometry::Figure engine = control->modeHost().figure();
    std::string moved;
    for (const auto& point : engine.freePoints()) {
        if (point.movable)
            moved = point.name;
    }
    const auto start = engine.freePoint(moved)->position;
    int i = 0;
    for (auto _ : state) {
        const double d = (i++ % 2) ? 0.02 : -0.02;
        engine.moveFreePoint(moved, start.x + d, start.y + d);
        if (withDrawList)
            benchmark::DoNotOptimize(engine.drawItems());
    }
    state.SetLabel(moved);
}
void engineStep(benchmark::State& state) {
    engineMove(state, false);
}
void engineDrawList(benchmark::State& state) {
    engineMove(state, true);
}
BENCHMARK(engineStep)->Arg(3)->Arg(9)->Arg(13)->Arg(15)->Unit(benchmark::kMicrosecond);
BENCHMARK(engineDrawList)->Arg(3)->Arg(9)->Arg(13)->Arg(15)->Unit(benchmark::kMicrosecond);

} // namespace
