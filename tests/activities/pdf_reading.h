// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace talvinor::testing {

// Reading back a PDF the program wrote: its text, page size and picture through poppler's tools,
// and the operators of its content streams.
struct PdfReading {
    // Whether poppler's tools are installed (the set-up installs them).
    static bool available() {
        return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
               !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
               !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
    }

    static QByteArray output(const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        if (!process.waitForFinished(20000) || process.exitCode() != 0)
            return QByteArray();
        return process.readAllStandardOutput();
    }

    static QString run(const QString& tool, const QStringList& arguments) {
        return QString::fromUtf8(output(tool, arguments));
    }

    // The first page as poppler paints it, at that resolution.
    static QImage page(const QString& path, int dpi) {
        return QImage::fromData(
            output(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), path}),
            "PNG");
    }

    // The text as a reader sees it, every run of blanks (no-break ones too) made one blank.
    static QString text(const QString& path) {
        QString raw =
            run(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
        raw.replace(QChar(0x00A0), u' ');
        return raw.simplified();
    }

    static QString info(const QString& path) { return run(QStringLiteral("pdfinfo"), {path}); }
    static QString fonts(const QString& path) { return run(QStringLiteral("pdffonts"), {path}); }

    // How many times each operator or operand token stands in the file's content streams.
    static QMap<QByteArray, int> tokens(const QString& path) {
        QFile file(path);
        QMap<QByteArray, int> counts;
        if (!file.open(QIODevice::ReadOnly))
            return counts;
        const QByteArray pdf = file.readAll();
        qsizetype at = 0;
        while ((at = pdf.indexOf("stream", at)) >= 0) {
            qsizetype start = at + 6;
            if (start < pdf.size() && pdf[start] == '\r')
                ++start;
            if (start >= pdf.size() || pdf[start] != '\n' || (at > 0 && pdf[at - 1] == 'd')) {
                at = start;
                continue;
            }
            ++start;
            const qsizetype end = pdf.indexOf("endstream", start);
            if (end < 0)
                break;
            // qUncompress reads a zlib stream after a four-byte size, which it grows as needed.
            QByteArray packed("\x00\x10\x00\x00", 4);
            packed += pdf.mid(start, end - start);
            const QByteArray content = qUncompress(packed);
            for (const QByteArray& token : content.simplified().split(' '))
                ++counts[token];
            at = end + 9;
        }
        return counts;
    }
};

} // namespace talvinor::testing
