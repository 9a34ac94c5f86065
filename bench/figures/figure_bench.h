// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/figure_control.h"

#include <QEvent>
#include <QPointF>
#include <QSize>
#include <memory>

// What the figure benchmarks share: one application for the whole run and a shown figure.
namespace talvinor::figures::bench {

// One application for the whole run, on the offscreen platform unless another is asked for.
void ensureApplication();

// Figure n's control at 1200 x 800 or the size given, shown and exposed so that a repaint
// paints.
std::unique_ptr<FigureControl> figure(int n, QSize size = QSize(1200, 800));

void send(FigureControl& control, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons);

} // namespace talvinor::figures::bench
