#include "figures/figure_control.h"
#include "figures/scripts/figure_scripts.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using talvinor::figures::FigureControl;

// One application for the whole run, on the offscreen platform unless another is asked for.
void ensureApplication() {
    if (QApplication::instance())
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "talvinor-bench-figures";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the process ends
}

std::unique_ptr<FigureControl> figure(int n) {
    ensureApplication();
    const std::string_view script = talvinor::scripts::figureScript(n);
    auto control = std::make_unique<FigureControl>();
    control->resize(1200, 800);
    control->setTextedelafigure(
        QString::fromUtf8(script.data(), static_cast<qsizetype>(script.size())));
    control->show();
    // A repaint only paints once the window is exposed.
    for (int i = 0; i < 1000 && !(control->windowHandle() && control->windowHandle()->isExposed());
         ++i)
        QCoreApplication::processEvents();
    return control;
}

void send(FigureControl& control, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, control.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&control, &event);
}

// Painting a figure whose layout is ready into a 1200 x 800 image.
void paintFigure(benchmark::State& state) {
    auto control = figure(static_cast<int>(state.range(0)));
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    control->render(&image);
    for (auto _ : state) {
        control->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(paintFigure)->DenseRange(1, 15)->Unit(benchmark::kMicrosecond);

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

// Framing a figure afresh, as after a resize of the layout: the content of every reachable
// state is gathered and the view fitted to it.
void frameFigure(benchmark::State& state) {
    auto control = figure(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        control->resize((i++ % 2) ? 1200 : 1199, 800);
        benchmark::DoNotOptimize(control->view().scale);
    }
}
BENCHMARK(frameFigure)->Arg(1)->Arg(9)->Arg(13)->Arg(15)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    ensureApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
