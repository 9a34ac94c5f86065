// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/typesetter.h"

#include "notation/character_loop.h"

namespace talvinor::notation {

void EcritConsigne(Surface& panel, const QString& hypo) {
    const double fs = panel.FontSize();
    const float h = panel.TextHeight(QStringLiteral("|"));
    panel.setAutoRedraw(true);
    panel.Cls();
    panel.setCurrentY(static_cast<float>(0.3 * h));
    setMarkupText(panel, hypo, fs, h, instructionPanel);
    panel.setAutoRedraw(false);
}

} // namespace talvinor::notation
