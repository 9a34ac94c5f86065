// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_bench.h"
#include "figures/drawing/figure_palette.h"
#include "figures/drawing/label_sprites.h"

#include <QFont>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

using talvinor::figures::FigureControl;
using talvinor::figures::bench::figure;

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

// The image of a label whose measure changes at every step of a drag: a new text each time, in
// letters the font has already drawn.
void labelSprite(benchmark::State& state) {
    using talvinor::figures::LabelSprites;
    using talvinor::figures::LabelText;
    QFont font(QStringLiteral("Comic Neue"));
    font.setPixelSize(static_cast<int>(state.range(0)));
    LabelSprites sprites;
    int step = 0;
    for (auto _ : state) {
        const LabelText label(QStringLiteral("AB = %1 cm").arg(step++ % 1000 / 100.0, 0, 'f', 2),
                              font);
        benchmark::DoNotOptimize(
            sprites.sprite(label, Qt::darkBlue, talvinor::figures::backgroundColour(), 1.0)
                .image.constBits());
    }
}
BENCHMARK(labelSprite)->Arg(14)->Arg(24)->Unit(benchmark::kMicrosecond);

} // namespace
