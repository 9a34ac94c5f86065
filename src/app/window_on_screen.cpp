// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_on_screen.h"

#include "platform/window_frame.h"

namespace talvinor {

namespace {

// Positions are compared as single-precision values, both sides rounded first.
float sng(double value) {
    return static_cast<float>(value);
}

} // namespace

void keepWindowOnScreen(platform::WindowFrame& fenetre, float ecranLargeur, float ecranHauteur) {
    // On a screen 15000 wide, a window 6000 wide at left 10000 ends at 16000 and moves to left
    // 9000.
    if (sng(double(fenetre.Left()) + fenetre.Width()) > ecranLargeur)
        fenetre.setLeft(sng(double(ecranLargeur) - fenetre.Width()));
    // On a screen 9000 high, 4000 of height at top 6000 ends past 8985, so the top becomes 4985.
    if (sng(double(fenetre.Top()) + fenetre.Height()) > sng(ecranHauteur - 15.0))
        fenetre.setTop(sng(double(ecranHauteur) - fenetre.Height() - 15.0));
    if (fenetre.Left() < 0.0f)
        fenetre.setLeft(0.0f);
    if (fenetre.Top() < 0.0f)
        fenetre.setTop(0.0f);
}

} // namespace talvinor
