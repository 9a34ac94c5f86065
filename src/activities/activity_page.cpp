// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page of an activity.
#include "activities/activity_page.h"

#include "activities/activity_flow.h"
#include "activities/palette_colours.h"
#include "figures/figure_control.h"
#include "notation/painter_surface.h"
#include "notation/proof_writer.h"
#include "notation/typesetter.h"
#include "platform/fonts.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace talvinor::activities {

namespace {

const QString comic = QStringLiteral("Comic Sans MS");
// In these colours red is the low byte and blue the third, so 0x00800000 below is a dark blue.
constexpr platform::VbColor blanc = 0x00FFFFFFu;
constexpr platform::VbColor bleuTexte = 0x00800000u;
constexpr double tailleLaPlusGrande = 14.25;
constexpr double tailleLaPlusPetite = 6.0;

const QString soixanteSixA = QString(66, u'A');

// The largest size, in steps of 0.75 point as the layout takes them, at which 66 letters "A"
// fit in the width.
double tailleDesPanneaux(notation::Surface& essai, float largeur) {
    // Tries 14.25, 13.5 and so on down to 6.75. The steps are exact in binary, so the loop ends on
    // exactly 6.0, which is taken without being measured, even if the 66 letters are still too
    // wide.
    double taille = tailleLaPlusGrande;
    for (; taille > tailleLaPlusPetite; taille -= 0.75) {
        essai.setFontSize(taille);
        if (essai.TextWidth(soixanteSixA) <= largeur)
            break;
    }
    // Leaves the surface at the size returned, which dessinePage relies on for its next
    // measurements. After a full run of the loop, 6.0 has not been set yet.
    essai.setFontSize(taille);
    return taille;
}

// A panel of the page, in the screen's panels' colours on white paper.
void prepare(notation::PainterSurface& panneau, double taille) {
    panneau.setFontSize(taille);
    panneau.setBackColor(blanc);
    panneau.setForeColor(bleuTexte);
}

// Where the text written last ends: one line under the pen, in the device's units.
double basDuTexte(notation::Surface& surface, double echelle) {
    // The result counts from the top of the surface, not of the page, so callers add it to their
    // own y.
    return (surface.CurrentY() + surface.TextHeight(QStringLiteral("|"))) * echelle;
}

// Both the measuring pass and the drawing pass go through here, so the height reserved for the
// proof matches what is then drawn.
void ecrisLaPreuve(notation::PainterSurface& panneau, double taille, const TextesResolus& preuve) {
    prepare(panneau, taille);
    ecritPreuve(preuve, panneau, [&panneau](const QString& piece, std::int16_t Reprise) {
        notation::EcritRésumé(panneau, piece, Reprise);
    });
}

} // namespace

// The number must be from 1 to nombre(), since activite() throws beyond that. An unsolved activity
// leaves preuve empty, and dessinePage then reserves no room for a proof.
ContenuPage contenuPage(ActivityFlow& flow, int numero) {
    const Activite& a = flow.activite(numero);
    ContenuPage page;
    page.titre = u"Activité %1\u00A0: %2"_qs.arg(numero).arg(QString::fromStdU16String(a.titre));
    if (!flow.resolue(numero)) {
        page.consigne = QString::fromStdU16String(a.consigne);
        return page;
    }
    // The texts are asked for once and the hypothesis is taken from them, so it and the proof
    // quote the same measure.
    page.preuve = flow.textesAffiches(numero);
    page.consigne = page.preuve->hypothese;
    return page;
}

// Only the size of the paintable rectangle is kept: the painter's origin is already at its corner,
// and adding the margins again would shift the page.
QRectF zoneImprimable(const QPagedPaintDevice& device) {
    const QRect paintable = device.pageLayout().paintRectPixels(device.logicalDpiY());
    return QRectF(QPointF(0.0, 0.0), QSizeF(paintable.size()));
}

void dessinePage(QPainter& painter, const QRectF& zone, const ContenuPage& contenu,
                 figures::FigureControl& figure) {
    // A surface of 1 by 1 used only to measure text and to learn the scale between surface units
    // and device units.
    notation::PainterSurface essai(painter, zone.topLeft(), 1.0f, 1.0f, comic);
    const double echelle = essai.scale();
    const auto largeurZone = static_cast<float>(zone.width() / echelle);
    const double taille = tailleDesPanneaux(essai, largeurZone);
    // The 66 letters set the width when they fit. At the smallest size they may not, and then the
    // zone's width is the limit.
    const float largeur = std::min(largeurZone, essai.TextWidth(soixanteSixA));
    const double ligne = essai.TextHeight(QStringLiteral("|")) * echelle;

    painter.save();
    QFont police = platform::vbFont(comic, taille * 1.5);
    police.setBold(true);
    painter.setFont(police);
    painter.setPen(platform::toQColor(texteNormal));
    const QRectF titre = painter.boundingRect(zone, Qt::TextWordWrap, contenu.titre);
    painter.drawText(titre, Qt::TextWordWrap, contenu.titre);
    painter.restore();
    double y = titre.bottom() + 0.5 * ligne;

    // Called afresh for each surface, because y moves down between them. It gives the height left
    // in surface units.
    const auto reste = [&] { return static_cast<float>((zone.bottom() - y) / echelle); };
    {
        notation::PainterSurface hypo(painter, QPointF(zone.left(), y), largeur, reste(), comic);
        prepare(hypo, taille);
        notation::EcritConsigne(hypo, contenu.consigne);
        y += basDuTexte(hypo, echelle) + 0.5 * ligne;
    }

    // The proof is set once on a surface that only measures, so that the figure takes all the
    // room it leaves.
    double hauteurPreuve = 0.0;
    if (contenu.preuve) {
        // Measured on the painter's own device and at the final width, so that the lines break as
        // they will when drawn.
        notation::PainterSurface mesure(*painter.device(), largeur, reste(), comic);
        ecrisLaPreuve(mesure, taille, *contenu.preuve);
        hauteurPreuve = basDuTexte(mesure, echelle) + 0.5 * ligne;
    }
    // With the zone ending at 1000, y at 300, a proof of 240 and a line of 20, 250 is reserved and
    // the figure gets 450. The proof then starts at 760 and ends at 1000. Texts that fill the zone
    // leave a height of 0, never a negative one.
    const double hauteurFigure = std::max(0.0, zone.bottom() - y - hauteurPreuve);
    figure.paintFigure(painter, QRectF(zone.left(), y, zone.width(), hauteurFigure));
    y += hauteurFigure + 0.5 * ligne;

    if (!contenu.preuve)
        return;
    notation::PainterSurface donc(painter, QPointF(zone.left(), y), largeur, reste(), comic);
    ecrisLaPreuve(donc, taille, *contenu.preuve);
}

} // namespace talvinor::activities
