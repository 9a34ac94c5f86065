#include "figure_bench.h"

#include <benchmark/benchmark.h>

namespace {

using talvinor::figures::FigureControl;
using talvinor::figures::bench::figure;
using talvinor::figures::bench::send;

// The figure's last movable free point held by the mouse and swept to and fro over 80 pixels,
// one pixel a step, so that readings such as "AB = \val(xd,2)\ cm" change as they do under a
// pupil's hand: one step is a mouse event, the engine's move, the scene's layout and a
// finished repaint.
void dragStep(benchmark::State& state) {
    auto control = figure(static_cast<int>(state.range(0)));
    const auto points = control->engineFigure().freePoints();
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
    const QPointF at = view.toPixel(control->engineFigure().freePoint(moved)->position);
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
    }
    send(*control, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    state.SetLabel(moved);
}
BENCHMARK(dragStep)->Arg(3)->Arg(9)->Arg(13)->Arg(15)->Unit(benchmark::kMicrosecond);

// The engine's part of a drag step: the move of the free point with the re-evaluation of what
// depends on it, then (engineDrawList) the list of what to draw that the scene is laid out from.
void engineMove(benchmark::State& state, bool withDrawList) {
    auto control = figure(static_cast<int>(state.range(0)));
    talvinor::geometry::Figure engine = control->engineFigure();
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
