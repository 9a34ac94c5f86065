// SPDX-License-Identifier: GPL-3.0-or-later
// While a point is dragged only what changed is repainted: the screen, made of those partial
// repaints, must end as a full repaint paints it.
#include "figure_fixture.h"
#include "figures/interaction/point_picker.h"

#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>

namespace talvinor::figures {
namespace {

// The control's pixels as the window's backing store holds them.
std::optional<QImage> onScreen(QWidget& control) {
    QBackingStore* store = control.window()->backingStore();
    if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image)
        return std::nullopt;
    const QImage& image = *static_cast<QImage*>(store->paintDevice());
    const QRect place(control.mapTo(control.window(), QPoint(0, 0)), control.size());
    return image.copy(place).convertToFormat(QImage::Format_RGB32);
}

// Where two images of one size differ: none when they are the same.
std::string differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return "sizes differ";
    int count = 0;
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (count == 0)
        return {};
    return std::to_string(count) + " pixels differ within " + std::to_string(box.x()) + "," +
           std::to_string(box.y()) + " " + std::to_string(box.width()) + "x" +
           std::to_string(box.height());
}

QImage fullRepaint(QWidget& control) {
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Until the last change, which waits for the screen's next refresh, is painted.
void settle(FigureControl& control) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !control.redrawWaiting(); }, 5000));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct Sweep {
    int figure;
    const char* point;
};

void PrintTo(const Sweep& c, std::ostream* os) {
    *os << "figure " << c.figure << ", " << c.point;
}

class DragRepaint : public testing::TestWithParam<Sweep> {};

TEST_P(DragRepaint, TheScreenEndsAsAFullRepaintPaintsIt) {
    const Sweep& c = GetParam();
    auto control = testing_support::loadedFigure(c.figure, QSize(689, 459));
    ASSERT_TRUE(control) << "figure " << c.figure << " did not load";
    QWindow* window = control->windowHandle();
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    settle(*control);
    const auto point = control->modeHost().figure().freePoint(c.point);
    ASSERT_TRUE(point);
    const QPoint start =
        visibleSpot(*point, control->modeHost().figure().drawItems(), control->view()).toPoint();

    // Real mouse events through the event loop, some painted one by one and some together
    // within one refresh of the screen: one and a half turns of a circle that sweeps the point
    // across its neighbours.
    QTest::mouseMove(window, start);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    ASSERT_TRUE(control->isDragging());
    for (int k = 1; k <= 180; ++k) {
        const double a = 3.0 * std::numbers::pi * k / 180.0;
        const QPoint at = start + QPoint(static_cast<int>(std::lround(-90.0 + 90.0 * std::cos(a))),
                                         static_cast<int>(std::lround(90.0 * std::sin(a))));
        QTest::mouseMove(window, at);
        if (k % 3 == 0)
            settle(*control);
        else
            QCoreApplication::processEvents();
        if (k % 60 == 0) {
            settle(*control);
            const auto seen = onScreen(*control);
            ASSERT_TRUE(seen) << "no image behind this platform's backing store";
            EXPECT_EQ(differences(*seen, fullRepaint(*control)), std::string()) << "step " << k;
        }
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(-180, 0));
    settle(*control);
    EXPECT_FALSE(control->isDragging());
    EXPECT_EQ(differences(*onScreen(*control), fullRepaint(*control)), std::string());
}

// The points the pupils drag, each past lines, labels and circles that stay where they are.
INSTANTIATE_TEST_SUITE_P(Figures, DragRepaint,
                         testing::Values(Sweep{1, "B1"}, Sweep{9, "B"}, Sweep{13, "M0"},
                                         Sweep{15, "P0"}),
                         [](const testing::TestParamInfo<Sweep>& param) {
                             return "figure" + std::to_string(param.param.figure);
                         });

} // namespace
} // namespace talvinor::figures
