// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/picture_box.h"
#include "notation/proof_writer.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using talvinor::notation::EcritRésumé;
using talvinor::notation::PictureBox;

// Activity 14's proof, the longest of the catalogue, into the proof panel at its design width.
void typesetLongestProof(benchmark::State& state) {
    // QApplication keeps references to argc and argv, so all three locals are declared before it
    // and outlive it.
    int argc = 1;
    char name[] = "talvinor-bench-notation";
    char* argv[] = {name, nullptr};
    // The platform plugin is chosen while QApplication is constructed, so the variable has to be
    // set before that. A value already in the environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString si = QStringLiteral(
        "Si une droite est perpendiculaire en un point d'un cercle au rayon qui passe par ");
    const QString alors = QStringLiteral("ce\u00A0point, alors\u00A0cette\u00A0droite\u00A0est"
                                         "\u00A0la\u00A0tangente au cercle en ce point.\r");
    const QString donc = QStringLiteral("Donc (d) est la tangente en M au cercle (c).");
    PictureBox panel;
    panel.setBackColor(0xF0FBFF);
    panel.setForeColor(0x800000);
    panel.setFontSize(12.0);
    panel.Move(1725, 4020, 6375, 1500);
    panel.show();
    // One iteration is the whole proof, its three pieces in order. The panel is built and shown
    // once, outside the timed loop, and is written over again each time.
    for (auto _ : state) {
        EcritRésumé(panel, si, 0);
        EcritRésumé(panel, alors, -1);
        EcritRésumé(panel, donc, -1);
        benchmark::DoNotOptimize(panel.CurrentY());
    }
}
BENCHMARK(typesetLongestProof)->Unit(benchmark::kMicrosecond);

} // namespace
