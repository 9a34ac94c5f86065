// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_bench.h"
#include "figures/accessibility/figure_accessibility.h"
#include "figures/interaction/point_picker.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>

namespace {

using talvinor::figures::FigureControl;
using talvinor::figures::bench::figure;
using talvinor::figures::bench::send;

// Assistive technology listening, as the accessibility bridge tells Qt, for one benchmark.
struct Listening {
    explicit Listening(bool on) : on_(on) {
        if (on_)
            QAccessible::setActive(true);
    }
    ~Listening() {
        if (on_)
            QAccessible::setActive(false);
    }
    bool on_;
};

// The figure shown as the window's current one, with the keyboard in it.
std::unique_ptr<FigureControl> currentFigure(int n) {
    auto control = figure(n);
    control->accessibility().setCurrent(true);
    control->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    return control;
}

// One move of a drag while a screen reader listens (Arg 1) or not (Arg 0), in figures 13 and
// 15: the mouse event, the engine's move, what the figure tells assistive technology, and the
// events of the moment, the repaint included. The point held is the red one the pupils drag.
void dragWhileListening(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Listening listening(state.range(1) != 0);
    auto control = currentFigure(n);
    const auto point = control->modeHost().figure().freePoint(n == 13 ? "M0" : "P0");
    if (!point) {
        state.SkipWithError("no point to hold");
        return;
    }
    const QPointF at = talvinor::figures::visibleSpot(
        *point, control->modeHost().figure().drawItems(), control->view());
    send(*control, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    if (!control->isDragging()) {
        state.SkipWithError("the point could not be taken");
        return;
    }
    int k = 0;
    for (auto _ : state) {
        const double a = 3.0 * std::numbers::pi * (++k % 360) / 360.0;
        send(*control, QEvent::MouseMove,
             at + QPointF(-60.0 + 60.0 * std::cos(a), 60.0 * std::sin(a)), Qt::NoButton,
             Qt::LeftButton);
        benchmark::DoNotOptimize(control->scene());
        QCoreApplication::processEvents();
    }
    send(*control, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
}
BENCHMARK(dragWhileListening)
    ->ArgsProduct({{13, 15}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

// One arrow step of the keyboard's point while a screen reader listens (Arg 1) or not (Arg 0):
// the key, the move, and with a listener the words of the step, said, in figures 1 and 13.
void arrowStepWhileListening(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Listening listening(state.range(1) != 0);
    auto control = currentFigure(n);
    if (!control->modeHost().selectedPoint()) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(control.get(), &tab);
    }
    int k = 0;
    for (auto _ : state) {
        // To and fro, so that the point stays in the figure.
        const Qt::Key key = (k++ / 20) % 2 ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(control.get(), &press);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(arrowStepWhileListening)
    ->ArgsProduct({{1, 13}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
