// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction_fixture.h"
#include "figures/tools/construction_overlay.h"

#include <gtest/gtest.h>

namespace talvinor::figures {
namespace {

using geometry::ObjectKind;
using geometry::Vec2;
using testing_support::ToolBench;

// Three free points and a line, every tool open.
const QString freeFigure = QStringLiteral(u"Figure Géoplan\r\n"
                                          u"A point libre\r\n"
                                          u"   Objet libre A, paramètres: -1, 0\r\n"
                                          u"B point libre\r\n"
                                          u"   Objet libre B, paramètres: 1, 1\r\n"
                                          u"a1 point de coordonnées (-3,-2) dans le repère Roxy\r\n"
                                          u"a2 point de coordonnées (3,-1) dans le repère Roxy\r\n"
                                          u"d droite (a1a2)\r\n"
                                          u"Fin de la figure\r\n");

Vec2 minus(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
double length(Vec2 v) {
    return std::hypot(v.x, v.y);
}

// What the preview must be once the first object is taken and the pointer stands at p.
struct PreviewCase {
    const char* title;
    const char* chain;
    const char* first;
    ObjectKind kind;
    // The preview's defining place for the pointer at p (A and the line d as in the figure).
    std::function<Vec2(const geometry::DrawItem&)> measured;
    std::function<Vec2(Vec2 a, Vec2 p)> expected;
};

void PrintTo(const PreviewCase& c, std::ostream* os) {
    *os << c.title;
}

class Preview : public testing::TestWithParam<PreviewCase> {};

// Between the two clicks, the object being built is drawn and follows the pointer; the second
// click builds it and the preview goes.
TEST_P(Preview, TheObjectBeingBuiltFollowsThePointer) {
    const PreviewCase& c = GetParam();
    ToolBench bench(freeFigure, QSize(600, 400));
    bench.names.push_back(ToolBench::acceptProposal);
    ASSERT_TRUE(bench.menu->trigger(c.chain));
    EXPECT_TRUE(bench.runner->preview().empty());
    ASSERT_TRUE(bench.click(c.first));
    ASSERT_EQ(bench.runner->picks().size(), 1u);
    const Vec2 a = bench.control->modeHost().figure().item("A")->p1;
    for (const QPointF pixel : {QPointF(420, 90), QPointF(150, 300)}) {
        testing_support::sendMouse(*bench.control, QEvent::MouseMove, pixel, Qt::NoButton,
                                   Qt::NoButton);
        const auto& shown = bench.runner->preview();
        ASSERT_EQ(shown.size(), 1u) << pixel.x();
        EXPECT_EQ(shown[0].kind, c.kind);
        const Vec2 p = bench.control->view().toPlane(pixel);
        const Vec2 got = c.measured(shown[0]);
        const Vec2 want = c.expected(a, p);
        EXPECT_NEAR(got.x, want.x, 1e-9) << pixel.x();
        EXPECT_NEAR(got.y, want.y, 1e-9) << pixel.x();
    }
    // Over B, the preview takes B itself.
    ASSERT_TRUE(bench.spotOf("B"));
    testing_support::sendMouse(*bench.control, QEvent::MouseMove, *bench.spotOf("B"), Qt::NoButton,
                               Qt::NoButton);
    ASSERT_EQ(bench.runner->hovered(), std::optional<std::string>("B"));
    const Vec2 b = bench.control->modeHost().figure().item("B")->p1;
    EXPECT_NEAR(c.measured(bench.runner->preview().at(0)).x, c.expected(a, b).x, 1e-9);
    ASSERT_TRUE(bench.click("B"));
    if (bench.tools->constructing()) {
        // The triangle: with two vertices, its three sides follow the pointer.
        testing_support::sendMouse(*bench.control, QEvent::MouseMove, QPointF(100, 100),
                                   Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(bench.runner->preview().size(), 3u);
        bench.runner->cancel();
    }
    EXPECT_TRUE(bench.runner->preview().empty());
}

const auto p1 = [](const geometry::DrawItem& i) { return i.p1; };
const auto p2 = [](const geometry::DrawItem& i) { return i.p2; };
const auto centre = [](const geometry::DrawItem& i) { return i.centre; };
const auto radius = [](const geometry::DrawItem& i) { return Vec2{i.radius, 0}; };

INSTANTIATE_TEST_SUITE_P(
    TwoClickTools, Preview,
    testing::Values(
        PreviewCase{"segment", "2-2-3-1", "A", ObjectKind::Segment, p2,
                    [](Vec2, Vec2 p) { return p; }},
        PreviewCase{"ray", "2-2-2", "A", ObjectKind::Ray, p2, [](Vec2, Vec2 p) { return p; }},
        PreviewCase{"line", "2-2-1-1", "A", ObjectKind::Line, p2, [](Vec2, Vec2 p) { return p; }},
        PreviewCase{"midpoint", "2-1-1", "A", ObjectKind::Point, p1,
                    [](Vec2 a, Vec2 p) {
                        return Vec2{(a.x + p.x) / 2, (a.y + p.y) / 2};
                    }},
        PreviewCase{"central image", "2-1-9-3", "A", ObjectKind::Point, p1,
                    [](Vec2 a, Vec2 p) {
                        return Vec2{2 * p.x - a.x, 2 * p.y - a.y};
                    }},
        PreviewCase{"circle by its centre", "2-3-1", "A", ObjectKind::Circle, radius,
                    [](Vec2 a, Vec2 p) {
                        return Vec2{length(minus(p, a)), 0};
                    }},
        PreviewCase{"circle by a diameter", "2-3-2", "A", ObjectKind::Circle, centre,
                    [](Vec2 a, Vec2 p) {
                        return Vec2{(a.x + p.x) / 2, (a.y + p.y) / 2};
                    }},
        PreviewCase{"triangle's first side", "2-2-3-2", "A", ObjectKind::Segment, p2,
                    [](Vec2, Vec2 p) { return p; }}),
    [](const testing::TestParamInfo<PreviewCase>& param) { return std::to_string(param.index); });

// A step that takes a line shows nothing until a line is under the pointer, then what the
// tool makes with it.
TEST(Preview, ALineStepShowsWhatItMakesWithTheLineUnderThePointer) {
    ToolBench bench(freeFigure, QSize(600, 400));
    ASSERT_TRUE(bench.menu->trigger("2-1-9-2"));
    ASSERT_TRUE(bench.click("A"));
    testing_support::sendMouse(*bench.control, QEvent::MouseMove, QPointF(300, 40), Qt::NoButton,
                               Qt::NoButton);
    EXPECT_TRUE(bench.runner->preview().empty());
    const auto onLine = bench.spotOf("d");
    ASSERT_TRUE(onLine);
    testing_support::sendMouse(*bench.control, QEvent::MouseMove, *onLine, Qt::NoButton,
                               Qt::NoButton);
    ASSERT_EQ(bench.runner->preview().size(), 1u);
    const Vec2 image = bench.runner->preview()[0].p1;
    bench.names.push_back(QStringLiteral("E"));
    ASSERT_TRUE(bench.click("d"));
    const Vec2 built = bench.control->modeHost().figure().item("E")->p1;
    EXPECT_NEAR(image.x, built.x, 1e-9);
    EXPECT_NEAR(image.y, built.y, 1e-9);
    // The figure itself never held the preview's stand-ins.
    EXPECT_EQ(bench.text().find("zpointeur"), std::string::npos);
    EXPECT_EQ(bench.text().find("zapercu"), std::string::npos);
}

// The request box covers none of the figure's texts nor what the step may take: in activity 4
// it leaves the two lines of the sentence at the bottom left, and the points A, B, C.
class HintBox : public testing::TestWithParam<int> {};

TEST_P(HintBox, CoversNeitherTheTextsNorWhatMayBeTaken) {
    ToolBench bench(GetParam(), QSize(600, 400));
    ASSERT_TRUE(bench) << "figure " << GetParam() << " did not load";
    const MenuEntry* tool = nullptr;
    for (const MenuEntry* entry : availableCommands(bench.control->modeHost().figure()))
        if (entry->tool)
            tool = tool ? tool : entry;
    ASSERT_TRUE(tool);
    ASSERT_TRUE(bench.menu->run(*tool));
    auto* overlay = bench.control->findChild<ConstructionOverlay*>();
    ASSERT_TRUE(overlay);
    ASSERT_FALSE(overlay->boxText().isEmpty());
    const QRectF box = overlay->boxPlace();
    EXPECT_TRUE(QRectF(bench.control->rect()).contains(box));
    for (const Scene::Label& label : bench.control->scene().labels)
        EXPECT_FALSE(box.intersects(label.box)) << label.point;
    const double reach = bench.control->metrics().pickRadius;
    for (const geometry::DrawItem& item : bench.control->modeHost().figure().drawItems()) {
        if (item.kind != ObjectKind::Point ||
            !fitsStep(item, *bench.runner->currentKind(), bench.control->modeHost().figure(),
                      bench.runner->pupilObjects()))
            continue;
        const QPointF at = bench.control->view().toPixel(item.p1);
        EXPECT_FALSE(
            box.intersects(QRectF(at - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach))))
            << item.name;
    }
}

// Activity 3's request, once A is taken, is read whole at every size of the figure, from the
// window's smallest layout (163 x 110 pixels) up: the lines its text is broken into hold all of
// it, and the box, inside the figure, holds every line. Measured for a box and broken again by
// the painter, it once lost its last words at one size in six.
TEST(HintBoxText, IsReadWholeAtEverySize) {
    for (int height = 110; height <= 900; height += 7) {
        const QSize size(height * 3 / 2, height);
        ToolBench bench(3, size);
        ASSERT_TRUE(bench) << "figure 3 did not load";
        ASSERT_TRUE(bench.menu->trigger("2-1-9-2"));
        ASSERT_TRUE(bench.click("A"));
        auto* overlay = bench.control->findChild<ConstructionOverlay*>();
        ASSERT_TRUE(overlay);
        const QString text = overlay->boxText();
        ASSERT_TRUE(text.endsWith(u"(Échap pour annuler)"_qs)) << text.toStdString();
        const auto box = overlay->requestBox();
        ASSERT_TRUE(box);
        EXPECT_TRUE(QRectF(bench.control->rect()).contains(box->place)) << height;
        const QRectF inside =
            box->place.adjusted(box->padding, box->padding, -box->padding, -box->padding);
        QString read;
        for (const BoxText::Line& line : box->text.lines()) {
            read += line.text;
            EXPECT_TRUE(inside.contains(line.rect.translated(inside.topLeft())))
                << height << " « " << line.text.toStdString() << " »";
        }
        EXPECT_EQ(read, text) << height;
    }
}

INSTANTIATE_TEST_SUITE_P(ConstructionFigures, HintBox, testing::Values(3, 4, 7, 8, 12, 14),
                         [](const testing::TestParamInfo<int>& param) {
                             return "figure" + std::to_string(param.param);
                         });

} // namespace
} // namespace talvinor::figures
