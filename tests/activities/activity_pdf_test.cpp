// SPDX-License-Identifier: GPL-3.0-or-later
// The activity's page written as a PDF: one A4 page holding the title, the instruction or the
// hypothesis and proof typeset as on the screen, and the figure drawn as vectors; a path that
// cannot be written is refused in French and leaves nothing behind.
#include "activities/activity_print.h"
#include "activities/palette_colours.h"
#include "form_fixture.h"
#include "pdf_reading.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace talvinor::testing {
namespace {

using activities::ecritPdf;

class ActivityPdf : public FormTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(PdfReading::available()) << "poppler-utils missing: run the set-up";
        FormTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // Writes activity n's page and checks what every page holds: one A4 page, the program's
    // fonts, and the figure as paths without any image.
    QString write(std::int16_t n, const QString& name) {
        const QString path = folder.filePath(name);
        const auto error = ecritPdf(form->flow(), n, path);
        EXPECT_FALSE(error) << error->toStdString();
        const QString info = PdfReading::info(path);
        EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
        EXPECT_TRUE(PdfReading::fonts(path).contains(QStringLiteral("ComicNeue")));

        const QMap<QByteArray, int> tokens = PdfReading::tokens(path);
        const figures::Scene& scene = form->Figure(n).scene();
        EXPECT_EQ(tokens.value("Do"), 0) << "an image is drawn";
        EXPECT_GE(tokens.value("m"), static_cast<int>(scene.strokes.size() + scene.marks.size()));
        EXPECT_GT(tokens.value("S"), 0);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("/Subtype /Image"));
        return PdfReading::text(path);
    }

    static QString flat(QString markup) {
        return markup.replace(u'\r', u' ').replace(QChar(0x00A0), u' ').simplified();
    }

    QTemporaryDir folder;
};

TEST_F(ActivityPdf, ThePageShowsTheInstructionThenTheProofOfTheSolvedDrawing) {
    operations->realFigures = true;
    const activities::TextesResolus a = activities::textesResolus(form->flow().activite(1));
    const QString consigne = QString::fromStdU16String(form->flow().activite(1).consigne);
    const QString before = write(1, QStringLiteral("avant.pdf"));
    EXPECT_TRUE(before.startsWith(u"Activité 1 : Points symétriques par rapport à une droite"_qs))
        << before.toStdString();
    EXPECT_TRUE(before.contains(flat(consigne)));
    EXPECT_FALSE(before.contains(u"On sait que"_qs));
    // The figure's own names are there as text.
    EXPECT_TRUE(before.contains(u"A'"_qs));

    figures::FigureControl& figure = form->Figure(1);
    const auto placeOf = [&](const char* name) {
        return figure.view().toPixel(figure.modeHost().figure().item(name)->p1);
    };
    const QPointF b = placeOf("B");
    const QPointF target = placeOf("A'");
    QMouseEvent press(QEvent::MouseButtonPress, b, figure.mapToGlobal(b), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&figure, &press);
    QMouseEvent move(QEvent::MouseMove, target, figure.mapToGlobal(target), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&figure, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, target, figure.mapToGlobal(target),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&figure, &release);
    clickTest();
    ASSERT_EQ(form->LblNumAct(0).BackColor(), activities::couleurResolu);

    const QString after = write(1, QStringLiteral("après.pdf"));
    EXPECT_FALSE(after.contains(flat(consigne)));
    for (const QString& piece : {a.hypothese, a.si, a.alors, a.donc})
        EXPECT_TRUE(after.contains(flat(piece))) << piece.toStdString();
    // The completed figure: its label now states the conclusion.
    EXPECT_TRUE(after.contains(u"A et B sont symétriques par rapport à (d)"_qs));
    EXPECT_LT(after.indexOf(flat(a.hypothese)), after.indexOf(flat(a.si)));
}

// The mark-up reads as on the screen: hats without "^", the parallel sign, the decimal comma
// and the long equals sign, which a reader copies as one "="; a quoted measure is the one the
// window shows.
struct MarkupCase {
    std::int16_t activity;
    const char* measure; // the figure value answered, when the activity quotes one
    double value;
    std::vector<const char16_t*> shown;
};

void PrintTo(const MarkupCase& c, std::ostream* os) {
    *os << "activité " << c.activity;
}

class PdfMarkup : public ActivityPdf, public ::testing::WithParamInterface<MarkupCase> {};

TEST_P(PdfMarkup, ReadsAsOnTheScreen) {
    const MarkupCase& c = GetParam();
    if (c.measure)
        operations->values[QString::fromLatin1(c.measure)] = c.value;
    selectActivity(c.activity);
    clickTest();
    ASSERT_EQ(form->LblNumAct(c.activity - 1).BackColor(), activities::couleurResolu);
    // A change not yet quoted by the window is not printed either.
    if (c.measure)
        operations->values[QString::fromLatin1(c.measure)] = c.value + 1.0;

    const QString text = write(c.activity, QStringLiteral("page.pdf"));
    for (const char16_t* shown : c.shown)
        EXPECT_TRUE(text.contains(QString::fromUtf16(shown))) << text.toStdString();
    EXPECT_FALSE(text.contains(u'^'));
    EXPECT_FALSE(text.contains(u"=="_qs)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"3.45"_qs));
}

INSTANTIATE_TEST_SUITE_P(
    Activities, PdfMarkup,
    ::testing::Values(
        MarkupCase{15, nullptr, 0.0, {u"de l'angle xOy.", u"Donc PH = PK et le cercle"}},
        MarkupCase{12, nullptr, 0.0, {u"Donc (d') // (d)"}},
        MarkupCase{3, "xd", 3.45, {u"et que AB = 3,45 cm", u"Donc A'B' = 3,45 cm"}},
        MarkupCase{10, "v1", 123.5, {u"et que BAC = 123,5", u"Donc EDF = 123,5"}}),
    [](const ::testing::TestParamInfo<MarkupCase>& param) {
        return "activite" + std::to_string(param.param.activity);
    });

// Paths that cannot take the PDF: the reason in French, and nothing written anywhere.
TEST_F(ActivityPdf, APathThatCannotBeWrittenIsRefusedAndLeavesNothing) {
    const QString missing = folder.filePath(QStringLiteral("absent/activite-01.pdf"));
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {missing, u"Le dossier «\u00A0%1\u00A0» n'existe pas"_qs.arg(
                      QDir::toNativeSeparators(QFileInfo(missing).absolutePath()))},
        {folder.path(), u"«\u00A0%1\u00A0» est un dossier, pas un fichier"_qs.arg(
                            QDir::toNativeSeparators(folder.path()))},
        {u"/proc/activite-01.pdf"_qs,
         u"Le fichier «\u00A0/proc/activite-01.pdf\u00A0» ne peut pas être écrit"_qs},
        {u"  "_qs, u"Aucun nom de fichier n'a été donné"_qs},
    };
    for (const Case& c : cases) {
        const auto error = ecritPdf(form->flow(), 1, c.path);
        ASSERT_TRUE(error) << c.path.toStdString();
        EXPECT_TRUE(error->startsWith(c.reason)) << error->toStdString();
        EXPECT_TRUE(error->endsWith(u"\u00A0: le PDF n'a pas été enregistré."_qs));
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(missing).absolutePath()));
    EXPECT_FALSE(QFileInfo::exists(u"/proc/activite-01.pdf"_qs));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_EQ(activities::nomDuPdf(form->flow(), 3), u"activite-03.pdf"_qs);
}

} // namespace
} // namespace talvinor::testing
