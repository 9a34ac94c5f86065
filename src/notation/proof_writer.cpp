// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/proof_writer.h"

#include "notation/character_loop.h"

namespace talvinor::notation {

void EcritRésumé(Surface& panel, const QString& conclusion, std::int16_t Reprise) {
    panel.setAutoRedraw(true);
    const double fs = panel.FontSize();
    const float h = panel.TextHeight(QStringLiteral("|"));
    // Cls puts the pen at (0, 0), so the top margin of 0.3 line is set after it; a continuing
    // piece skips both and keeps the pen of the previous call.
    if (Reprise == 0) {
        panel.Cls();
        panel.setCurrentY(static_cast<float>(0.3 * h));
    }
    setMarkupText(panel, conclusion, fs, h, proofPanel);
    panel.setAutoRedraw(false);
}

} // namespace talvinor::notation
