// The window's own minimise and maximise buttons, and the pull of a normal window back onto the
// screen when the pointer moves over a bare part of it.
#include "app/form1.h"
#include "platform/screen_size.h"

namespace talvinor {

namespace {

const QString signeAgrandir = QStringLiteral("1");
const QString signeRestaurer = QStringLiteral("2");

float sng(double value) {
    return static_cast<float>(value);
}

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

void Form1::Form_MouseMoveFenetre() {
    platform::WindowFrame& fenetre = *Fenetre;
    if (fenetre.WindowState() != platform::WindowFrame::Normal) {
        CommandAgrandir->setToolTip(QStringLiteral(" Restaurer "));
        CommandAgrandir->setCaption(signeRestaurer);
        return;
    }

    // The right correction runs before the left one, so a window wider than the screen ends at
    // left 0; likewise for the height, held 15 twips short of the screen's.
    const float ecranLargeur = platform::screenWidthTwips();
    const float ecranHauteur = platform::screenHeightTwips();
    if (sng(double(fenetre.Left()) + fenetre.Width()) > ecranLargeur)
        fenetre.setLeft(sng(double(ecranLargeur) - fenetre.Width()));
    if (sng(double(fenetre.Top()) + fenetre.Height()) > sng(ecranHauteur - 15.0))
        fenetre.setTop(sng(double(ecranHauteur) - fenetre.Height() - 15.0));
    if (fenetre.Left() < 0.0f)
        fenetre.setLeft(0.0f);
    if (fenetre.Top() < 0.0f)
        fenetre.setTop(0.0f);

    CommandAgrandir->setToolTip(QStringLiteral(" Agrandir "));
    CommandAgrandir->setCaption(signeAgrandir);
}

} // namespace talvinor
