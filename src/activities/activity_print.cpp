// SPDX-License-Identifier: GPL-3.0-or-later
// Printing an activity's page, on paper or into a PDF file.
#include "activities/activity_print.h"

#include "activities/activity_flow.h"
#include "activities/activity_page.h"
#include "activities/pdf_file_dialog.h"
#include "activities/printing_system.h"
#include "activities/whole_file.h"
#include "figures/figure_control.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace talvinor::activities {

namespace {

// Ends each refusal of ecritLaPage. It brings its own colon and full stop, so the text before it
// must have neither.
const QString pasEnregistre = u"\u00A0: le PDF n'a pas été enregistré."_qs;

// The fixed layout of an export, and the one the print dialog starts from.
QPageLayout pageA4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(15.0, 15.0, 15.0, 15.0), QPageLayout::Millimeter);
}

// Paints the page onto a printer or a PDF writer; false when the device could not be begun.
bool peintLaPage(ActivityFlow& flow, int numero, const ContenuPage& contenu,
                 QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    dessinePage(painter, zoneImprimable(device), contenu, flow.fenetre().Figure(numero));
    // Ending here, while the device is still alive, lets a failure to finish count as a page not
    // painted.
    return painter.end();
}

// The page as a whole PDF file in memory, so that nothing reaches the disk before all of it is
// there; nothing when it could not be painted.
std::optional<QByteArray> pdfDeLaPage(ActivityFlow& flow, int numero,
                                      const QPageLayout& miseEnPage) {
    // Declared before the writer, which writes into it and so must be destroyed first.
    QBuffer tampon;
    if (!tampon.open(QIODevice::WriteOnly))
        return std::nullopt;
    // Read once, so that the document's title and the painted page come from the same state.
    const ContenuPage contenu = contenuPage(flow, numero);
    bool peinte = false;
    {
        // The block destroys the writer before the buffer is read, so the bytes taken below are
        // those of a finished file.
        QPdfWriter pdf(&tampon);
        pdf.setPageLayout(miseEnPage);
        pdf.setTitle(contenu.titre);
        pdf.setCreator(u"Talvinor"_qs);
        peinte = peintLaPage(flow, numero, contenu, pdf);
    }
    if (!peinte || tampon.data().isEmpty())
        return std::nullopt;
    return tampon.data();
}

// For messages only: files are opened with the path as it was given.
QString cheminLisible(const QString& chemin) {
    return QDir::toNativeSeparators(chemin);
}

// Has to come before anything that takes the number as an index, such as activite() or Figure().
bool estActivite(ActivityFlow& flow, int numero) {
    return numero >= 1 && numero <= flow.nombre();
}

// The window the dialogs and messages belong to.
QWidget* fenetreDe(ActivityFlow& flow, int numero) {
    return flow.fenetre().Figure(numero).window();
}

// Returns nothing on success, else a whole sentence for the pupil. What can be refused without
// painting is checked first, and the file is touched only once the PDF is complete in memory.
std::optional<QString> ecritLaPage(ActivityFlow& flow, int numero, const QString& chemin,
                                   const QPageLayout& miseEnPage) {
    if (!estActivite(flow, numero))
        return u"Il n'y a pas d'activité %1"_qs.arg(numero) + pasEnregistre;
    if (chemin.trimmed().isEmpty())
        return u"Aucun nom de fichier n'a été donné"_qs + pasEnregistre;
    const QFileInfo info(chemin);
    if (info.isDir())
        return u"«\u00A0%1\u00A0» est un dossier, pas un fichier"_qs.arg(cheminLisible(chemin)) +
               pasEnregistre;
    // A missing folder is reported, not created.
    if (!info.absoluteDir().exists())
        return u"Le dossier «\u00A0%1\u00A0» n'existe pas"_qs.arg(
                   cheminLisible(info.absolutePath())) +
               pasEnregistre;
    const std::optional<QByteArray> pdf = pdfDeLaPage(flow, numero, miseEnPage);
    if (!pdf)
        return u"La page de l'activité %1 n'a pas pu être préparée"_qs.arg(numero) + pasEnregistre;
    // Asked before writing, so that the message mentions a former file only if there was one.
    const bool existait = info.exists();
    if (const auto echec = ecritEnEntier(chemin, *pdf)) {
        QString texte =
            u"Le fichier «\u00A0%1\u00A0» "_qs.arg(cheminLisible(info.absoluteFilePath())) +
            *echec + pasEnregistre;
        if (existait)
            texte += u" Le fichier qui portait déjà ce nom est resté tel qu'il était."_qs;
        return texte;
    }
    return std::nullopt;
}

void imprime(ActivityFlow& flow, int numero) {
    QPrinter imprimante(QPrinter::HighResolution);
    // Set before the dialog opens, so the dialog starts from A4. What the user changes there comes
    // back in imprimante and is used below.
    imprimante.setPageLayout(pageA4());
    // The job takes the PDF's name without its extension: "activite-07.pdf" gives "activite-07".
    imprimante.setDocName(QFileInfo(nomDuPdf(flow, numero)).completeBaseName());
    QPrintDialog dialogue(&imprimante, fenetreDe(flow, numero));
    dialogue.setWindowTitle(u"Imprimer l'activité %1"_qs.arg(numero));
    if (dialogue.exec() != QDialog::Accepted)
        return;
    const auto dis = [&](const QString& texte) {
        QMessageBox::warning(fenetreDe(flow, numero), u"Imprimer"_qs, texte);
    };
    // Printed into a file, the page is written as an export writes it: whole or not at all.
    if (!imprimante.outputFileName().isEmpty()) {
        // The printer is not painted on in this case. Only its file name and the layout chosen in
        // the dialog are used.
        if (const auto erreur =
                ecritLaPage(flow, numero, imprimante.outputFileName(), imprimante.pageLayout()))
            dis(*erreur);
        return;
    }
    if (!peintLaPage(flow, numero, contenuPage(flow, numero), imprimante)) {
        dis(u"L'impression n'a pas pu commencer\u00A0: vérifie l'imprimante choisie et "
            u"recommence."_qs);
        return;
    }
    // Asked only after painting has ended: a page painted without error may still have been
    // refused by the printing system.
    if (const auto refus = refusDuSystemeDImpression(imprimante.printerName()))
        dis(*refus + u"\u00A0: rien n'a été imprimé."_qs);
}

// Starts in the documents folder, or in the home folder when the first is unknown or does not
// exist. Cancelling, or accepting with no file selected, writes nothing and says nothing.
void exporte(ActivityFlow& flow, int numero) {
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dossier.isEmpty() || !QDir(dossier).exists())
        dossier = QDir::homePath();
    DialogueDuPdf dialogue(fenetreDe(flow, numero), u"Exporter l'activité %1 en PDF"_qs.arg(numero),
                           dossier);
    dialogue.selectFile(nomDuPdf(flow, numero));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return;
    if (const auto erreur = ecritPdf(flow, numero, dialogue.selectedFiles().front()))
        QMessageBox::warning(fenetreDe(flow, numero), u"Exporter en PDF"_qs, *erreur);
}

} // namespace

// A number outside the notebook is ignored without a message. Any output other than Printer goes
// to the PDF export.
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
    // The figure's own digits come first. Without them the number is padded to two: 7 gives
    // "activite-07.pdf" and 12 gives "activite-12.pdf".
    if (chiffres.isEmpty())
        chiffres = QString::number(numero).rightJustified(2, u'0');
    return u"activite-%1.pdf"_qs.arg(chiffres);
}

// Writes without any dialog or message box: the caller gets the error text and decides how to show
// it.
std::optional<QString> ecritPdf(ActivityFlow& flow, int numero, const QString& chemin) {
    return ecritLaPage(flow, numero, chemin, pageA4());
}

} // namespace talvinor::activities
