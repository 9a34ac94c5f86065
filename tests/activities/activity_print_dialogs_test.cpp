// SPDX-License-Identifier: GPL-3.0-or-later
// The figure's menu entries reach the window's dialogs: « Exporter en PDF… » proposes the
// activity's file name and writes there, or says in French why it cannot; « Imprimer… » opens
// Qt's print dialog.
#include "figures/tools/construction_tools.h"
#include "form_fixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace talvinor::testing {
namespace {

// Runs `inside` on the first modal dialog of type T once it is open, then lets the test go on.
template <typename T>
void whenOpen(std::function<void(T&)> inside, int* seen) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, inside, seen] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            ++*seen;
            inside(*dialog);
        }
    });
    poll->start();
}

// The pupil types a name over the one proposed, in the dialog's file name field.
void type(QFileDialog& dialog, const QString& name) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setText(name);
}

// The file dialog opens in the home folder: a home of the test's own, so that nothing of the
// machine's is listed (a named pipe there would hold the dialog up).
class PrintDialogs : public FormTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        FormTest::SetUp();
    }
    void TearDown() override {
        FormTest::TearDown();
        qputenv("HOME", savedHome);
    }

    QTemporaryDir home;
    QByteArray savedHome;
};

TEST_F(PrintDialogs, ExportProposesTheActivitysNameAndWritesThere) {
    const QString chosen = home.filePath(u"copie de Léa"_qs);
    int dialogs = 0;
    QString proposed;
    whenOpen<QFileDialog>(
        [&](QFileDialog& dialog) {
            proposed = dialog.selectedFiles().value(0);
            type(dialog, u"copie de Léa"_qs);
            static_cast<QDialog&>(dialog).accept();
        },
        &dialogs);
    ASSERT_TRUE(form->Figure(1).tools().menu().trigger("1-6"));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(QFileInfo(proposed).fileName(), u"activite-01.pdf"_qs);
    // The suffix is added to a name typed without it.
    EXPECT_TRUE(QFileInfo::exists(chosen + u".pdf"_qs));
}

TEST_F(PrintDialogs, AnUnwritablePlaceIsToldInFrench) {
    const QString missing = home.filePath(u"absent/activite-01.pdf"_qs);
    int dialogs = 0;
    QString told;
    whenOpen<QFileDialog>(
        [&](QFileDialog& dialog) {
            whenOpen<QMessageBox>(
                [&](QMessageBox& box) {
                    told = box.text();
                    box.accept();
                },
                &dialogs);
            type(dialog, u"absent/activite-01.pdf"_qs);
            static_cast<QDialog&>(dialog).accept();
        },
        &dialogs);
    ASSERT_TRUE(form->Figure(1).tools().menu().trigger("1-6"));
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(
        told,
        u"Le dossier «\u00A0%1\u00A0» n'existe pas\u00A0: le PDF n'a pas été enregistré."_qs.arg(
            QFileInfo(missing).absolutePath()));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(missing).absolutePath()));
}

TEST_F(PrintDialogs, PrintOpensQtsPrintDialogForTheActivity) {
    int dialogs = 0;
    QString title;
    whenOpen<QPrintDialog>(
        [&](QPrintDialog& dialog) {
            title = dialog.windowTitle();
            dialog.reject();
        },
        &dialogs);
    ASSERT_TRUE(form->Figure(1).tools().menu().trigger("1-5"));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(title, u"Imprimer l'activité 1"_qs);
}

} // namespace
} // namespace talvinor::testing
