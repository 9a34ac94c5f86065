// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_fixture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace talvinor::figures {
namespace {

// Not part of the suite: run with --gtest_also_run_disabled_tests to write figureN_800.png and
// figureN_240.png into the working folder and look at every figure.
TEST(FigureGallery, DISABLED_WritesEveryFigure) {
    for (const int height : {800, 240}) {
        for (int n = 1; n <= 15; ++n) {
            auto control = testing_support::loadedFigure(n, QSize(height * 3 / 2, height));
            if (!control)
                continue;
            QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
            control->render(&image);
            image.save(QStringLiteral("figure%1_%2.png").arg(n).arg(height));
            for (const QString& why : control->diagnostics())
                ADD_FAILURE() << n << ": " << why.toStdString();
        }
    }
}

} // namespace
} // namespace talvinor::figures
