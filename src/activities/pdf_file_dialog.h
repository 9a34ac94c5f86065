// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

namespace talvinor::activities {

// Qt's file dialog asking where to save a PDF. Qt's own dialog reads a typed name that holds a
// double quote as a list of quoted names and keeps only the part between quotes, in the folder
// shown: « dossier/a"b.pdf » would be written as « b.pdf » elsewhere. Such a name is refused here
// with a message, and the dialog stays open on it.
class DialogueDuPdf : public QFileDialog {
public:
    DialogueDuPdf(QWidget* parent, const QString& titre, const QString& dossier);

    void accept() override;
};

} // namespace talvinor::activities
