// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the figure engine: reading a figure of about 60 objects with the angle-mark macro,
// the reload round trip (texte_actuel then recharger_texte), and one drag step.
#include "figures/scripts/figure_scripts.h"
#include "geometry/figure.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using talvinor::geometry::Figure;

// Figure 9 (the macro and its marked angle) with a second mark and a few more constructions.
std::string sixtyObjects() {
    std::string text(talvinor::scripts::figureScript(9));
    std::size_t end = text.find("Cm0 (touche R)");
    std::string extra = "G image de B par la rotation de centre A et d'angle 40 (degré)\r\n"
                        "m2: marque de l'angle GAC (rayon 0.3)\r\n"
                        "k cercle de centre A passant par B\r\n"
                        "K point d'intersection de la droite (AC) et du cercle k autre que A\r\n"
                        "L projeté orthogonal de C sur (AB)\r\n"
                        "w = int(50AB+0.49)/20 (unité de longueur Uoxy)\r\n"
                        "N image de K par la symétrie d'axe d\r\n"
                        "m3: marque de l'angle EDF (rayon 0.2)\r\n"
                        "q droite perpendiculaire à (AB) passant par C\r\n\r\n";
    if (end != std::string::npos)
        text.insert(end, extra);
    return text;
}

void BM_ReadAndEvaluate(benchmark::State& state) {
    std::string text = sixtyObjects();
    Figure f;
    f.load(text);
    state.counters["objects"] = static_cast<double>(f.drawItems().size());
    for (auto _ : state) {
        Figure g;
        auto diagnostics = g.load(text);
        benchmark::DoNotOptimize(diagnostics);
    }
}
BENCHMARK(BM_ReadAndEvaluate)->Unit(benchmark::kMicrosecond);

void BM_RoundTrip(benchmark::State& state) {
    Figure f;
    f.load(sixtyObjects());
    for (auto _ : state) {
        std::string text = f.text();
        auto diagnostics = f.load(text);
        benchmark::DoNotOptimize(diagnostics);
    }
}
BENCHMARK(BM_RoundTrip)->Unit(benchmark::kMicrosecond);

void BM_DragStep(benchmark::State& state) {
    Figure f;
    f.load(sixtyObjects());
    double t = 0;
    for (auto _ : state) {
        // B moves inside its frame; the marks, the images and the readings follow it.
        t = t > 1 ? 0 : t + 0.01;
        bool moved = f.moveFreePoint("B", 1 + 0.75 * t, 0.6 + 2.8 * t);
        benchmark::DoNotOptimize(moved);
    }
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

} // namespace
