// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/pdf_file_dialog.h"

#include <QLineEdit>
#include <QMessageBox>

namespace talvinor::activities {

DialogueDuPdf::DialogueDuPdf(QWidget* parent, const QString& titre, const QString& dossier)
    : QFileDialog(parent, titre, dossier, u"Documents PDF (*.pdf)"_qs) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(u"pdf"_qs);
}

void DialogueDuPdf::accept() {
    // The name as typed, in the field of Qt's own dialog; a dialog of the desktop's has none and
    // hands the name over whole.
    const auto* champ = findChild<QLineEdit*>(u"fileNameEdit"_qs);
    if (champ && champ->text().contains(u'"')) {
        QMessageBox::warning(this, windowTitle(),
                             u"Un nom de fichier ne peut pas contenir de guillemet "
                             u"«\u00A0\"\u00A0»\u00A0: choisis un nom sans guillemet."_qs);
        return;
    }
    QFileDialog::accept();
}

} // namespace talvinor::activities
