// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace talvinor::platform {
namespace {

// Checks the fonts vbFont gives for the design's family names: which family is really drawn,
// whether fractional sizes survive, and whether smoothing is asked for. The families are compared
// after font matching, so Comic Neue and DejaVu Sans must be installed where the tests run.
struct Substitution {
    const char* asked;
    QString expected;
};

// The family the font system really draws with, after its own aliases and fallbacks.
std::string drawnFamily(const QFont& font) {
    // QFont::family() would just repeat the name requested, even for a font that is not installed.
    return QFontInfo(font).family().toStdString();
}

TEST(Fonts, DesignFamiliesAreSubstitutedAndInstalled) {
    // Looked up at run time, because the general font differs between systems.
    const QString systemSans =
        QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    const Substitution substitutions[] = {
        {"Comic Sans MS", QStringLiteral("Comic Neue")},
        {"comic sans ms", QStringLiteral("Comic Neue")},
        {"MS Sans Serif", systemSans},
        {"DejaVu Sans", QStringLiteral("DejaVu Sans")},
    };
    for (const Substitution& s : substitutions) {
        EXPECT_EQ(drawnFamily(vbFont(QString::fromUtf8(s.asked), 8.25)), s.expected.toStdString())
            << s.asked;
    }
}

TEST(Fonts, FractionalPointSizesAreKept) {
    // These sizes are exact in binary, so they can be compared without a tolerance.
    for (const double size : {8.25, 6.75, 10.5, 12.0}) {
        EXPECT_EQ(vbFont(QStringLiteral("Comic Sans MS"), size).pointSizeF(), size);
    }
}

TEST(Fonts, TextIsAntialiased) {
    const QFont font = vbFont(QStringLiteral("Comic Sans MS"), 8.25);
    // The two flags are separate bits and could both be set, hence two checks.
    EXPECT_TRUE(font.styleStrategy() & QFont::PreferAntialias);
    EXPECT_FALSE(font.styleStrategy() & QFont::NoAntialias);
}

} // namespace
} // namespace talvinor::platform
