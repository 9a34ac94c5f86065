#pragma once

#include "figures/figure_control.h"

#include <QEvent>
#include <QPointF>
#include <memory>

// What the figure benchmarks share: one application for the whole run and a shown figure.
namespace talvinor::figures::bench {

// One application for the whole run, on the offscreen platform unless another is asked for.
void ensureApplication();

// Figure n's control at 1200 x 800, shown and exposed so that a repaint paints.
std::unique_ptr<FigureControl> figure(int n);

void send(FigureControl& control, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons);

} // namespace talvinor::figures::bench
