#include "figure_fixture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace talvinor::figures {
namespace {

// Not part of the suite: run with --gtest_also_run_disabled_tests to write figureN.png into
// the working folder and look at every figure.
TEST(FigureGallery, DISABLED_WritesEveryFigure) {
    for (int n = 1; n <= 15; ++n) {
        auto control = testing_support::loadedFigure(n, QSize(1200, 800));
        if (!control)
            continue;
        QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
        control->render(&image);
        image.save(QStringLiteral("figure%1.png").arg(n));
        for (const QString& why : control->diagnostics())
            ADD_FAILURE() << n << ": " << why.toStdString();
    }
}

} // namespace
} // namespace talvinor::figures
