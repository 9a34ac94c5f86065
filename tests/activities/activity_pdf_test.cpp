// SPDX-License-Identifier: GPL-3.0-or-later
// The activity's page written as a PDF: one A4 page holding the title, the instruction or the
// hypothesis and proof typeset as on the screen, and the figure drawn as vectors on white in the
// room the texts leave; a path that cannot be written, or a disk that cannot take the whole file,
// is told in French and leaves the folder as it was.
#include "activities/activity_print.h"
#include "activities/palette_colours.h"
#include "figures/drawing/figure_palette.h"
#include "form_fixture.h"
#include "pdf_reading.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace talvinor::testing {
namespace {

using activities::ecritPdf;

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything a folder holds, hidden files included.
QStringList contentsOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QString refused(const QString& path, const QString& why, bool existed) {
    return u"Le fichier «\u00A0%1\u00A0» n'a pas pu être écrit en entier (%2)\u00A0: le PDF n'a "
           u"pas été enregistré."_qs.arg(path, why) +
           (existed ? u" Le fichier qui portait déjà ce nom est resté tel qu'il était."_qs
                    : QString());
}

// While it lives, a write that would take a file past the size given fails, as on a disk that
// has no more room: the limit of the process, the signal it sends ignored.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// A disk of a few KiB: a tmpfs mounted on a folder, seen only by this thread and the programs it
// starts (a mount namespace of its own).
class SmallDisk {
public:
    SmallDisk() = default;
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (!mounted_.isEmpty())
            umount2(mounted_.constData(), MNT_DETACH);
    }

    // Mounts it; when this system does not let a test mount one, why not.
    std::optional<QString> mount(const QString& folder, int kib) {
        const auto failed = [](const char* step) {
            return QString::fromLatin1(step) + u": "_qs + QString::fromLocal8Bit(strerror(errno));
        };
        if (unshare(CLONE_NEWNS) != 0)
            return failed("unshare");
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return failed("mount --make-rprivate /");
        const QByteArray path = QFile::encodeName(folder);
        const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0755";
        if (::mount("talvinor-test", path.constData(), "tmpfs", 0, options.constData()) != 0)
            return failed("mount -t tmpfs");
        mounted_ = path;
        return std::nullopt;
    }

    qint64 free() const {
        struct statvfs disk {};
        if (statvfs(mounted_.constData(), &disk) != 0)
            return -1;
        return static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
    }

    // A file that takes the room until only `left` bytes stay free.
    bool fill(const QString& name, qint64 left) const {
        const int fd = ::open(QFile::encodeName(QDir(QFile::decodeName(mounted_)).filePath(name)),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        while (free() > left && ::write(fd, block.constData(), block.size()) == block.size()) {
        }
        ::close(fd);
        return free() == left;
    }

private:
    QByteArray mounted_;
};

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

// A write that fails part way, as on a disk that has no more room: the old PDF stays as it was,
// no new file is left, and the pupil is told; once the disk takes it, the page lands whole.
TEST_F(ActivityPdf, AWriteThatFailsPartWayLeavesTheFolderAsItWas) {
    const QString path = folder.filePath(u"activite-01.pdf"_qs);
    write(1, u"activite-01.pdf"_qs);
    const QByteArray before = bytesOf(path);
    ASSERT_GT(before.size(), 8192);
    {
        const FileSizeLimit limit(static_cast<rlim_t>(before.size() / 2));
        for (const bool existed : {true, false}) {
            const QString target = existed ? path : folder.filePath(u"nouveau.pdf"_qs);
            EXPECT_EQ(
                ecritPdf(form->flow(), 3, target),
                refused(target, u"ce disque n'accepte pas un fichier aussi grand"_qs, existed));
        }
    }
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(contentsOf(folder.path()), QStringList{u"activite-01.pdf"_qs});
    EXPECT_TRUE(write(3, u"activite-01.pdf"_qs).startsWith(u"Activité 3"_qs));
    EXPECT_EQ(contentsOf(folder.path()), QStringList{u"activite-01.pdf"_qs});
}

// The same on a real small disk: with 8 KiB free the PDF that was there stays whole; on a full
// disk no file is left, not even an empty one.
TEST_F(ActivityPdf, OnASmallDiskTheOldPdfStaysAndAFullDiskKeepsNothing) {
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    SmallDisk disk;
    if (const auto why = disk.mount(mountPoint.path(), 512))
        GTEST_SKIP() << "no tmpfs can be mounted here (" << why->toStdString()
                     << "); the failing write is tested through a file size limit";
    const QString path = mountPoint.filePath(u"activite-01.pdf"_qs);
    ASSERT_FALSE(ecritPdf(form->flow(), 1, path));
    const QByteArray before = bytesOf(path);
    ASSERT_TRUE(disk.fill(u"rempli"_qs, 8192)) << disk.free();
    EXPECT_EQ(ecritPdf(form->flow(), 3, path), refused(path, u"le disque est plein"_qs, true));
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_TRUE(PdfReading::text(path).startsWith(u"Activité 1"_qs));

    ASSERT_TRUE(disk.fill(u"plein"_qs, 0)) << disk.free();
    const QString fresh = mountPoint.filePath(u"nouveau.pdf"_qs);
    EXPECT_EQ(ecritPdf(form->flow(), 3, fresh), refused(fresh, u"le disque est plein"_qs, false));
    EXPECT_EQ(contentsOf(mountPoint.path()),
              (QStringList{u"activite-01.pdf"_qs, u"plein"_qs, u"rempli"_qs}));
}

// The figure is printed on the paper's white: no ink of its light background, and ink on little
// of the sheet.
TEST_F(ActivityPdf, TheFigureIsPrintedOnWhite) {
    operations->realFigures = true;
    write(1, u"page.pdf"_qs);
    const QImage page = PdfReading::page(folder.filePath(u"page.pdf"_qs), 40);
    ASSERT_FALSE(page.isNull());
    const QRgb cream = figures::backgroundColour().rgb();
    int creamDots = 0;
    int inkedDots = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb dot = page.pixel(x, y) | 0xFF000000u;
            creamDots += dot == cream;
            inkedDots += dot != 0xFFFFFFFFu;
        }
    }
    EXPECT_EQ(creamDots, 0);
    EXPECT_LT(inkedDots, page.width() * page.height() / 20);
}

// The figure takes all the room the texts leave, so the proof's last line stands at the foot of
// the page's printable area (15 mm above the sheet's edge), whatever the length of the texts.
TEST_F(ActivityPdf, TheProofStandsAtTheFootOfThePage) {
    operations->values[u"xd"_qs] = 3.45;
    for (const std::int16_t n : {std::int16_t{3}, std::int16_t{15}}) {
        selectActivity(n);
        clickTest();
        ASSERT_EQ(form->LblNumAct(n - 1).BackColor(), activities::couleurResolu);
        write(n, u"page.pdf"_qs);
        const QImage page = PdfReading::page(folder.filePath(u"page.pdf"_qs), 72);
        ASSERT_EQ(page.height(), 842);
        int lowest = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if ((page.pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu)
                    lowest = y;
            }
        }
        const int foot = 842 - 43; // 15 mm in points
        EXPECT_LE(lowest, foot) << "activité " << n;
        EXPECT_GT(lowest, foot - 14) << "activité " << n;
    }
}

} // namespace
} // namespace talvinor::testing
