// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_bench.h"

#include "figures/scripts/figure_scripts.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace talvinor::figures::bench {

// Creates the process's single QApplication on the first call and returns at once on later ones,
// so main and figure() can both call it.
void ensureApplication() {
    if (QApplication::instance())
        return;
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, hence static storage.
    static int argc = 1;
    static char name[] = "talvinor-bench-figures";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the process ends
}

std::unique_ptr<FigureControl> figure(int n, QSize size) {
    ensureApplication();
    const std::string_view script = talvinor::scripts::figureScript(n);
    auto control = std::make_unique<FigureControl>();
    control->resize(size);
    control->setTextedelafigure(
        QString::fromUtf8(script.data(), static_cast<qsizetype>(script.size())));
    // The wait below stops after 1000 event rounds, so a window that is never exposed cannot hang
    // the run.
    control->show();
    // A repaint only paints once the window is exposed.
    for (int i = 0; i < 1000 && !(control->windowHandle() && control->windowHandle()->isExposed());
         ++i)
        QCoreApplication::processEvents();
    return control;
}

// Delivery is synchronous: the handlers have run on return, so dragStep can test isDragging()
// straight after a press.
void send(FigureControl& control, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, control.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&control, &event);
}

} // namespace talvinor::figures::bench

int main(int argc, char** argv) {
    talvinor::figures::bench::ensureApplication();
    // Removes the flags it recognises from argv; any left over end the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
