// SPDX-License-Identifier: GPL-3.0-or-later
// Printing an activity's page, on paper or into a PDF file.
#include "activities/activity_print.h"

#include "activities/activity_flow.h"
#include "activities/activity_page.h"
#include "figures/figure_control.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

namespace talvinor::activities {

namespace {

const QMarginsF margesDeLaPage(15.0, 15.0, 15.0, 15.0);

void metEnA4(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     margesDeLaPage, QPageLayout::Millimeter));
}

// Paints the page onto a printer or a PDF writer; false when the device could not be begun.
bool peintLaPage(ActivityFlow& flow, int numero, const ContenuPage& contenu,
                 QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    dessinePage(painter, zoneImprimable(device), contenu, flow.fenetre().Figure(numero));
    return painter.end();
}

QString cheminLisible(const QString& chemin) {
    return QDir::toNativeSeparators(chemin);
}

bool estActivite(ActivityFlow& flow, int numero) {
    return numero >= 1 && numero <= flow.nombre();
}

// The window the dialogs and messages belong to.
QWidget* fenetreDe(ActivityFlow& flow, int numero) {
    return flow.fenetre().Figure(numero).window();
}

void imprime(ActivityFlow& flow, int numero) {
    QPrinter imprimante(QPrinter::HighResolution);
    metEnA4(imprimante);
    imprimante.setDocName(QFileInfo(nomDuPdf(flow, numero)).completeBaseName());
    QPrintDialog dialogue(&imprimante, fenetreDe(flow, numero));
    dialogue.setWindowTitle(u"Imprimer l'activité %1"_qs.arg(numero));
    if (dialogue.exec() != QDialog::Accepted)
        return;
    if (!peintLaPage(flow, numero, contenuPage(flow, numero), imprimante))
        QMessageBox::warning(fenetreDe(flow, numero), u"Imprimer"_qs,
                             u"L'impression n'a pas pu commencer\u00A0: vérifie l'imprimante "
                             u"choisie et recommence."_qs);
}

void exporte(ActivityFlow& flow, int numero) {
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dossier.isEmpty() || !QDir(dossier).exists())
        dossier = QDir::homePath();
    QFileDialog dialogue(fenetreDe(flow, numero), u"Exporter l'activité %1 en PDF"_qs.arg(numero),
                         dossier, u"Documents PDF (*.pdf)"_qs);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setDefaultSuffix(u"pdf"_qs);
    dialogue.selectFile(nomDuPdf(flow, numero));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return;
    if (const auto erreur = ecritPdf(flow, numero, dialogue.selectedFiles().front()))
        QMessageBox::warning(fenetreDe(flow, numero), u"Exporter en PDF"_qs, *erreur);
}

} // namespace

void demandePage(ActivityFlow& flow, int numero, figures::PageOutput sortie) {
    if (!estActivite(flow, numero))
        return;
    if (sortie == figures::PageOutput::Printer)
        imprime(flow, numero);
    else
        exporte(flow, numero);
}

QString nomDuPdf(ActivityFlow& flow, int numero) {
    QString chiffres = flow.fenetre().Figure(numero).numero_provisoire_pour_imprimer();
    if (chiffres.isEmpty())
        chiffres = QString::number(numero).rightJustified(2, u'0');
    return u"activite-%1.pdf"_qs.arg(chiffres);
}

std::optional<QString> ecritPdf(ActivityFlow& flow, int numero, const QString& chemin) {
    const QString rien = u"\u00A0: le PDF n'a pas été enregistré."_qs;
    if (!estActivite(flow, numero))
        return u"Il n'y a pas d'activité %1"_qs.arg(numero) + rien;
    if (chemin.trimmed().isEmpty())
        return u"Aucun nom de fichier n'a été donné"_qs + rien;
    const QFileInfo info(chemin);
    if (info.isDir())
        return u"«\u00A0%1\u00A0» est un dossier, pas un fichier"_qs.arg(cheminLisible(chemin)) +
               rien;
    if (!info.absoluteDir().exists())
        return u"Le dossier «\u00A0%1\u00A0» n'existe pas"_qs.arg(
                   cheminLisible(info.absolutePath())) +
               rien;
    QSaveFile fichier(chemin);
    const QString leFichier =
        u"Le fichier «\u00A0%1\u00A0» "_qs.arg(cheminLisible(info.absoluteFilePath()));
    if (!fichier.open(QIODevice::WriteOnly))
        return leFichier +
               u"ne peut pas être écrit (ce dossier n'accepte peut-être pas "
               u"l'écriture)"_qs +
               rien;
    const ContenuPage contenu = contenuPage(flow, numero);
    bool peinte = false;
    {
        QPdfWriter pdf(&fichier);
        metEnA4(pdf);
        pdf.setTitle(contenu.titre);
        pdf.setCreator(u"Talvinor"_qs);
        peinte = peintLaPage(flow, numero, contenu, pdf);
    }
    if (!peinte) {
        fichier.cancelWriting();
        return u"La page de l'activité %1 n'a pas pu être préparée"_qs.arg(numero) + rien;
    }
    if (!fichier.commit())
        return leFichier + u"n'a pas pu être écrit en entier (le disque est peut-être plein)"_qs +
               rien;
    return std::nullopt;
}

} // namespace talvinor::activities
