// SPDX-License-Identifier: GPL-3.0-or-later
// The proportional layout: every control and font follows one scale factor taken from the
// window's size, measured against 8400 twips of width and 7200 of height + 15.
#include "app/form1.h"
#include "app/window_on_screen.h"
#include "platform/screen_size.h"

#include <cmath>

namespace talvinor {

namespace {

// The credit printed under the logo; it begins with one blank, left out when it is centred.
const QString creditLogo = QStringLiteral(" Talvinor");

// Below this size the panels' text is no longer readable: the fitting stops there whatever the
// window, so that no screen can keep it lowering the size for ever.
constexpr double plusPetiteTaille = 6.0;

const QString soixanteSixA(66, QLatin1Char('A'));

// Positions are compared as single-precision values, both sides rounded first.
float sng(double value) {
    return static_cast<float>(value);
}

double Int(double value) {
    return std::floor(value);
}

} // namespace

void Form1::Form_Resize() {
    platform::WindowFrame& fenetre = *Fenetre;
    if (fenetre.WindowState() == platform::WindowFrame::Minimised || FormPrete == 0)
        return;
    if (fenetre.WindowState() == platform::WindowFrame::Normal) {
        // A correction of the window's size runs this handler again, to its end, for the size
        // the window keeps: the layout is then done.
        const unsigned layoutsBefore = layoutsDone_;
        GardeLaFenetreDansSesProportions();
        if (layoutsDone_ != layoutsBefore)
            return;
    }

    const float parHauteur = sng((fenetre.Height() + 15.0) / 7200.0);
    const float parLargeur = sng(fenetre.Width() / 8400.0);
    const float k = parHauteur <= parLargeur ? parHauteur : parLargeur;
    const bool outer = layoutRunning_;
    layoutRunning_ = true;
    const PoliceDesPanneaux police = AjusteLaPoliceDesPanneaux(k);
    PlaceLesControles(k, police);
    DessineLeLogo(k);
    ++layoutsDone_;
    ChargeExo();
    layoutRunning_ = outer;
}

void Form1::GardeLaFenetreDansSesProportions() {
    // A normal window is kept on the screen and between 9/16 and 3/4 in height to width. Each
    // test reads the window afresh: a change may have run the resize handler again in between.
    platform::WindowFrame& fenetre = *Fenetre;
    const float ecranLargeur = ecran_.widthTwips();
    const float ecranHauteur = ecran_.heightTwips();
    if (fenetre.Width() > ecranLargeur)
        fenetre.setWidth(ecranLargeur);
    if (fenetre.Height() > sng(ecranHauteur - 15.0))
        fenetre.setHeight(sng(ecranHauteur - 15.0));
    if (fenetre.Height() < 3785.0f)
        fenetre.setHeight(3785.0f);
    if (fenetre.Width() < 5600.0f)
        fenetre.setWidth(5600.0f);
    if (sng(0.75 * fenetre.Width()) < sng(fenetre.Height() + 15.0))
        fenetre.setHeight(sng(0.75 * fenetre.Width() - 15.0));
    if (sng(9.0 / 16.0 * fenetre.Width()) > sng(fenetre.Height() + 15.0))
        fenetre.setWidth(sng((fenetre.Height() + 15.0) * 16.0 / 9.0));
    keepWindowOnScreen(fenetre, ecranLargeur, ecranHauteur);
}

Form1::PoliceDesPanneaux Form1::AjusteLaPoliceDesPanneaux(float k) {
    // The largest multiple of 0.75 point, one step under what k suggests, at which 66 letters fit
    // beside the palette and 28.75 lines fit in the height.
    const float largeurInterne = Fenetre->ScaleWidth();
    const float hauteurInterne = Fenetre->ScaleHeight();
    PoliceDesPanneaux police{Int(12.0 * k) * 0.75, 0.0f};
    bool tient = false;
    do {
        police.taille -= 0.75;
        PictHypo->setFontSize(police.taille);
        police.largeur = PictHypo->TextWidth(soixanteSixA);
        const float h = PictHypo->TextHeight(QStringLiteral("A"));
        tient = sng(largeurInterne - 210.0 * k) > sng(1440.0 * k + police.largeur) &&
                sng(270.0 * k + 28.75 * h) < hauteurInterne;
    } while (!tient && police.taille > plusPetiteTaille);
    return police;
}

void Form1::PlaceLesBoutonsDeTitre(float k) {
    const float largeur = 144.0f * k;
    const float hauteur = 135.0f * k;
    CommandFin->setFontSize(Int(30.0 * k) * 0.15);
    CommandFin->Move(sng(double(Fenetre->ScaleWidth()) - largeur - 15.0), CommandFin->Top(),
                     largeur, hauteur);

    CommandAgrandir->setFontSize(CommandFin->FontSize());
    CommandAgrandir->Move(sng(double(CommandFin->Left()) - largeur - 15.0), CommandAgrandir->Top(),
                          largeur, hauteur);

    // The minimise button touches the maximise button: no gap between these two.
    CommandRéduire->setFontSize(CommandFin->FontSize());
    CommandRéduire->Move(sng(double(CommandAgrandir->Left()) - largeur), CommandRéduire->Top(),
                         largeur, hauteur);
}

// Each control is placed in one move: every change of a control's rectangle sends it its events
// and marks the picture for repainting again.
void Form1::PlaceLesControles(float k, const PoliceDesPanneaux& police) {
    const float largeurInterne = Fenetre->ScaleWidth();
    const float hauteurInterne = Fenetre->ScaleHeight();
    Frame1->setFontSize(Int(36.0 * k) * 0.15);
    Frame1->Move(120.0f * k, 30.0f * k, 1440.0f * k, 1665.0f * k);
    PlaceLesBoutonsDeTitre(k);

    PictDonc->setFontSize(police.taille);
    const float hauteurDonc = sng(6.25 * PictDonc->TextHeight(QStringLiteral("A")));
    const float hauteurHypo = sng(3.5 * PictHypo->TextHeight(QStringLiteral("A")));
    const float hauteurFigure = sng(19.0 * PictHypo->TextHeight(QStringLiteral("A")));

    PictHypo->Move(
        sng((double(Frame1->Left()) + Frame1->Width() + largeurInterne - police.largeur) / 2.0),
        135.0f * k, police.largeur, hauteurHypo);
    PictDonc->Move(PictHypo->Left(), sng(double(hauteurInterne) - hauteurDonc - 30.0 * k),
                   PictHypo->Width(), hauteurDonc);

    // A figure's change of size lays out its corner button again.
    const float hautFigure =
        sng((double(PictHypo->Top()) + PictHypo->Height() + PictDonc->Top() - hauteurFigure) / 2.0);
    const float largeurFigure = sng(1.5 * hauteurFigure);
    const float gaucheFigure = largeurFigure < PictHypo->Width()
                                   ? PictHypo->Left()
                                   : sng(double(largeurInterne) - 90.0 - largeurFigure);
    figures::FigureControl& figure = figureControl(1);
    figure.Move(gaucheFigure, hautFigure, largeurFigure, hauteurFigure);

    CmdTest->setFontSize(Int(6.0 * police.taille) * 0.15);
    const float largeurTest = 2715.0f * k;
    CmdTest->Move(sng(figure.Left() + (double(figure.Width()) - largeurTest) * 2.0 / 3.0),
                  sng(double(figure.Top()) + figure.Height() + 300.0 * k), largeurTest, 300.0f * k);

    const double taillePalette = Int(45.0 * k) * 0.15;
    for (int i = 0; i < flow_.nombre(); ++i) {
        platform::VbLabel& label = LblNumAct(i);
        label.setFontSize(taillePalette);
        label.Move(k * float(60 + 270 * (i % 5)), k * float(300 + 258 * (i / 5)), 225.0f * k,
                   207.0f * k);
    }

    PictTab->Move(Frame1->Left() + 30.0f * k,
                  sng(double(hauteurInterne) - PictTab->Height() - 30.0 * k), PictTab->Width(),
                  PictTab->Height());

    for (int n = 2; n <= flow_.nombre(); ++n)
        figureControl(n).Move(figure.Left(), figure.Top(), figure.Width(), figure.Height());

    PictLogo->setBorderStyle(0);
    const float largeurLogo = 720.0f * k;
    const float hauteurLogo = 810.0f * k;
    PictLogo->Move(sng((double(Frame1->Left()) + Frame1->Width() - largeurLogo) / 2.0),
                   sng(PictDonc->Top() + (double(PictDonc->Height()) - hauteurLogo) / 2.0),
                   largeurLogo, hauteurLogo);
}

void Form1::DessineLeLogo(float k) {
    // Two polylines on a grid of sixths of the box's width, then the credit.
    PictLogo->setDrawWidth(1);
    PictLogo->setAutoRedraw(true);
    PictLogo->Cls();
    const float u = PictLogo->Width() / 6.0f;
    PictLogo->Line(3 * u, u, 5 * u, u);
    PictLogo->Line(u, 5 * u);
    PictLogo->Line(3 * u, 5 * u);
    PictLogo->Line(4 * u, 4 * u);
    PictLogo->Line(3 * u, 3 * u);
    PictLogo->Line(3 * u, u);
    PictLogo->Line(3 * u, 3 * u, 5 * u, 5 * u);
    PictLogo->Line(5 * u, 3 * u);
    PictLogo->Line(4 * u, 2 * u);
    PictLogo->setFontSize(Int(33.0 * k) * 0.15);
    PictLogo->setCurrentY(PictLogo->ScaleHeight() - PictLogo->TextHeight(QStringLiteral("g")));
    QString creditSansBlancs = creditLogo;
    creditSansBlancs.remove(QLatin1Char(' '));
    PictLogo->setCurrentX(
        sng(PictLogo->ScaleWidth() / 2.0 - PictLogo->TextWidth(creditSansBlancs) / 2.0));
    PictLogo->Print(creditLogo);
    PictLogo->setAutoRedraw(false);
}

} // namespace talvinor
