// SPDX-License-Identifier: GPL-3.0-or-later
// The figure's menu entries reach the window's dialogs: « Exporter en PDF… » proposes the
// activity's file name and writes there, or says in French why it cannot; « Imprimer… » opens
// Qt's print dialog and sends the page to a real CUPS queue, or says in French that the printing
// system did not take it.
#include "figures/tools/construction_tools.h"
#include "form_fixture.h"
#include "pdf_reading.h"
#include "private_cups.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace talvinor::testing {
namespace {

// Runs `inside` on the first modal dialog of type T (and of that class, when named) once it is
// open, then lets the test go on. The watch ends with it, or when the test deletes it.
template <typename T>
QPointer<QTimer> whenOpen(std::function<void(T&)> inside, int* seen,
                          const char* className = nullptr) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, inside, seen, className] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog && (!className || qstrcmp(dialog->metaObject()->className(), className) == 0)) {
            poll->stop();
            poll->deleteLater();
            ++*seen;
            inside(*dialog);
        }
    });
    poll->start();
    return poll;
}

// The next message box: its text kept, and closed as the pupil reads it.
QPointer<QTimer> readMessage(QString& told, int* seen) {
    return whenOpen<QMessageBox>(
        [&told](QMessageBox& box) {
            told = box.text();
            box.accept();
        },
        seen);
}

// The pupil presses the dialog's button that accepts it.
void pressAccept(QDialog& dialog) {
    for (auto* box :
         dialog.findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                button->click();
                return;
            }
        }
    }
    ADD_FAILURE() << "no button accepts " << dialog.metaObject()->className();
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
            readMessage(told, &dialogs);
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

// Qt's dialog reads a name with a double quote as a list of quoted names: such a name is refused
// in French and the dialog stays open; a name with the other signs a shell would take lands
// exactly where it was typed.
TEST_F(PrintDialogs, ANameWithADoubleQuoteIsRefusedAndOthersLandWhereTyped) {
    ASSERT_TRUE(QDir(home.path()).mkpath(u"plain"_qs));
    const QString refused = home.filePath(u"plain/a\"b'c $(x).pdf"_qs);
    const QString typed = home.filePath(u"plain/a'b c $(x) `y` ; é.pdf"_qs);
    int dialogs = 0;
    QString told;
    bool stillOpen = false;
    whenOpen<QFileDialog>(
        [&](QFileDialog& dialog) {
            readMessage(told, &dialogs);
            type(dialog, refused);
            pressAccept(dialog);
            stillOpen = dialog.isVisible();
            type(dialog, typed);
            pressAccept(dialog);
        },
        &dialogs);
    ASSERT_TRUE(form->Figure(1).tools().menu().trigger("1-6"));
    EXPECT_EQ(dialogs, 2);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(told, u"Un nom de fichier ne peut pas contenir de guillemet «\u00A0\"\u00A0»\u00A0: "
                    u"choisis un nom sans guillemet."_qs);
    QStringList written;
    for (QDirIterator it(home.path(), {u"*.pdf"_qs}, QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        written << it.next();
    EXPECT_EQ(written, QStringList{typed});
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

// A real CUPS server of the test's own, with a cups-pdf queue that keeps its jobs.
class PrintQueue : public PrintDialogs {
protected:
    void SetUp() override {
        PrintDialogs::SetUp();
        ASSERT_TRUE(PdfReading::available()) << "poppler-utils missing: run the set-up";
        if (const auto missing = PrivateCups::missing())
            FAIL() << missing->toStdString() << " missing: run the set-up";
        if (const auto why = cups.start())
            GTEST_SKIP() << why->toStdString();
    }

    // Prints activity 1 on the queue through Qt's print dialog, as the pupil does, with `choose`
    // run in the dialog before « Imprimer » is pressed; what a message then told, if one came.
    std::optional<QString> print(const std::function<void(QPrintDialog&)>& choose = {}) {
        int dialogs = 0;
        QString told;
        QPointer<QTimer> message;
        whenOpen<QPrintDialog>(
            [&](QPrintDialog& dialog) {
                auto* printers = dialog.findChild<QComboBox*>(u"printers"_qs);
                ASSERT_NE(printers, nullptr);
                const int queue = printers->findText(QString::fromLatin1(PrivateCups::queue));
                ASSERT_GE(queue, 0) << "the queue is not offered";
                printers->setCurrentIndex(queue);
                if (choose)
                    choose(dialog);
                message = readMessage(told, &dialogs);
                pressAccept(dialog);
            },
            &dialogs);
        EXPECT_TRUE(form->Figure(1).tools().menu().trigger("1-5"));
        delete message.data();
        return told.isEmpty() ? std::nullopt : std::optional<QString>(told);
    }

    PrivateCups cups;
};

TEST_F(PrintQueue, ThePageReachesTheQueueInFrenchWithItsCopiesAndLandscape) {
    int properties = 0;
    const auto told = print([&](QPrintDialog& dialog) {
        auto* copies = dialog.findChild<QSpinBox*>(u"copies"_qs);
        ASSERT_NE(copies, nullptr);
        copies->setValue(2);
        whenOpen<QDialog>(
            [](QDialog& page) {
                auto* landscape = page.findChild<QRadioButton*>(u"landscape"_qs);
                ASSERT_NE(landscape, nullptr);
                landscape->click();
                pressAccept(page);
            },
            &properties, "QPrintPropertiesDialog");
        dialog.findChild<QPushButton*>(u"properties"_qs)->click();
    });
    EXPECT_FALSE(told) << told->toStdString();
    EXPECT_EQ(properties, 1);
    const std::vector<int> jobs = cups.jobs();
    ASSERT_EQ(jobs.size(), 1u) << cups.log().toStdString();
    const QMap<QString, QString> job = cups.attributes(jobs.front());
    EXPECT_EQ(job.value(u"job-name"_qs), u"activite-01"_qs);
    EXPECT_EQ(job.value(u"copies"_qs), u"2"_qs);
    const QString document = cups.document(jobs.front());
    EXPECT_TRUE(PdfReading::text(document).startsWith(
        u"Activité 1 : Points symétriques par rapport à une droite"_qs));
    // The page itself is laid out across the sheet.
    const QString info = PdfReading::info(document);
    EXPECT_TRUE(info.contains(u"842 x 595 pts (A4)"_qs)) << info.toStdString();
}

// A print that does not reach the printing system is told, whichever way it fails.
TEST_F(PrintQueue, AQueueThatRefusesJobsIsTold) {
    ASSERT_TRUE(cups.tool("cupsreject", {QString::fromLatin1(PrivateCups::queue)}));
    EXPECT_EQ(print(), u"L'imprimante «\u00A0talvinor-pdf\u00A0» n'accepte pas d'impression pour "
                       u"le moment\u00A0: rien n'a été imprimé."_qs);
    EXPECT_TRUE(cups.jobs().empty());
}

TEST_F(PrintQueue, AServerThatStopsWhileTheDialogIsOpenIsTold) {
    EXPECT_EQ(print([&](QPrintDialog&) { cups.stop(); }),
              u"Le service d'impression ne répond pas\u00A0: rien n'a été imprimé."_qs);
}

} // namespace
} // namespace talvinor::testing
