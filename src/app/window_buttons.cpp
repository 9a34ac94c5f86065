// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own minimise and maximise buttons, and the pull of a normal window back onto the
// screen when the pointer moves over a bare part of it.
#include "app/form1.h"
#include "app/window_on_screen.h"
#include "platform/screen_size.h"

namespace talvinor {

namespace {

const QString signeAgrandir = QStringLiteral("1");
const QString signeRestaurer = QStringLiteral("2");

} // namespace

void Form1::CommandRéduire_Click() {
    Fenetre->setWindowState(platform::WindowFrame::Minimised);
    PictTab->setFocus();
}

void Form1::CommandAgrandir_Click() {
    // The tooltip follows at the next mouse move over the window, not here.
    if (Fenetre->WindowState() == platform::WindowFrame::Normal) {
        Fenetre->setWindowState(platform::WindowFrame::Maximised);
        CommandAgrandir->setCaption(signeRestaurer);
    } else {
        Fenetre->setWindowState(platform::WindowFrame::Normal);
        CommandAgrandir->setCaption(signeAgrandir);
    }
    PictTab->setFocus();
}

void Form1::Form_MouseMove() {
    palette_.RemetAuRepos();
    Form_MouseMoveFenetre();
}

void Form1::Form_MouseMoveFenetre() {
    platform::WindowFrame& fenetre = *Fenetre;
    if (fenetre.WindowState() != platform::WindowFrame::Normal) {
        CommandAgrandir->setToolTip(QStringLiteral(" Restaurer "));
        CommandAgrandir->setCaption(signeRestaurer);
        return;
    }

    keepWindowOnScreen(fenetre, ecran_.widthTwips(), ecran_.heightTwips());

    CommandAgrandir->setToolTip(QStringLiteral(" Agrandir "));
    CommandAgrandir->setCaption(signeAgrandir);
}

} // namespace talvinor
