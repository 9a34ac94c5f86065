// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction_fixture.h"
#include "figures/tools/dialog_place.h"
#include "figures/tools/name_dialog.h"
#include "platform/fonts.h"

#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvinor::figures {
namespace {

using testing_support::ToolBench;

// Checks where the name dialog opens and how it refuses a name. The placing is first tested as
// plain geometry on an invented screen, then with the real dialog that a tool opens. The refusals
// are tested both as text from nameRefusal and as a label measured in a shown dialog. Where a real
// dialog is measured, it must be shown and its layout settled first.
struct PlaceCase {
    const char* title;
    QRect figure;
    std::vector<QRect> keepClear;
    QPoint expected;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of PlaceCase. Failures
// then show the case's title.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.title;
}

// The expected points in the table are worked out from this screen and the dialog size below;
// changing either means reworking them.
const QRect screen(0, 0, 1000, 700);
const QSize dialogSize(300, 150);

class DialogPlace : public testing::TestWithParam<PlaceCase> {};

// With nothing but the figure's edges to avoid, a side is chosen; over a full screen, corners are
// tried. The top-right corner at (692, 8) covers a pick at (800, 50) and the top-left one covers
// (50, 60), so the dialog goes to the bottom right at y = 700 - 150 - 8 = 542.
TEST_P(DialogPlace, OpensBesideTheFigureOrWhereItHidesNothingPicked) {
    const PlaceCase& c = GetParam();
    const QPoint at = dialogPlace(dialogSize, screen, c.figure, c.keepClear);
    EXPECT_EQ(at, c.expected);
    EXPECT_TRUE(screen.contains(QRect(at, dialogSize)));
}

// A gap of 8 pixels is kept. Right of the first figure: 100 + 400 + 8 = 508. In the second, 500 +
// 450 + 8 + 300 passes 1000, so the dialog goes left, at 500 - 300 - 8 = 192. In the last case
// every corner hides a pick, and the top-left one wins because its pick is 10 by 10 against 60 by
// 60 elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Places, DialogPlace,
    testing::Values(
        PlaceCase{"right of the figure", {100, 100, 400, 300}, {}, {508, 100}},
        PlaceCase{"left when the right is full", {500, 100, 450, 300}, {}, {192, 100}},
        PlaceCase{"below when neither side has room", {0, 100, 1000, 300}, {}, {0, 408}},
        PlaceCase{"above, pulled onto the screen", {0, 300, 1000, 400}, {}, {0, 142}},
        PlaceCase{
            "over a figure filling the screen, in the top-right corner", screen, {}, {692, 8}},
        PlaceCase{"in the first corner that hides nothing picked",
                  screen,
                  {{800, 50, 20, 20}, {50, 60, 30, 30}},
                  {692, 542}},
        PlaceCase{"in the corner hiding the least when all hide something",
                  screen,
                  {{900, 50, 60, 60}, {50, 50, 10, 10}, {900, 600, 60, 60}, {50, 600, 60, 60}},
                  {8, 8}}),
    [](const testing::TestParamInfo<PlaceCase>& param) { return std::to_string(param.index); });

TEST(DialogPlace, ALargerDialogStartsAtTheScreensCorner) {
    EXPECT_EQ(dialogPlace(QSize(1200, 900), screen, {100, 100, 200, 200}, {}), screen.topLeft());
    // The left edge moves from -50 to 0, and the top from 650 to 700 - 100 = 600, the size being
    // kept.
    EXPECT_EQ(keptOnScreen(QRect(-50, 650, 100, 100), screen), QRect(0, 600, 100, 100));
}

// Every refusal is read whole, at every size of the figure that owns the dialog: the reason's
// label is as tall as its wrapped lines need, lies inside the dialog, and the dialog on the
// screen. The dialog speaks in the program's font.
class RefusalShown : public testing::TestWithParam<int> {};

TEST_P(RefusalShown, EveryReasonIsReadWhole) {
    // The parameter is the figure's height, and the width is one and a half times that: 150 gives
    // 225 by 150.
    ToolBench bench(3, QSize(GetParam() * 3 / 2, GetParam()));
    ASSERT_TRUE(bench) << "figure 3 did not load";
    const QRect area = bench.control->screen()->availableGeometry();
    for (const QString& typed :
         {QStringLiteral("A B"), QStringLiteral("a'0"), QStringLiteral("AB"), QStringLiteral("d"),
          QString(40, QLatin1Char('Z')), QString(), QStringLiteral("1A")}) {
        // A new dialog for each text, so that no size left by an earlier refusal helps the next
        // one.
        NameDialog dialog(bench.control->modeHost().figure(),
                          QStringLiteral(u"Nom du symétrique de A\u00A0:"), QStringLiteral("A'"),
                          bench.control.get());
        dialog.placeAway(QRect(bench.control->mapToGlobal(QPoint(0, 0)), bench.control->size()),
                         {});
        dialog.show();
        dialog.field().setText(typed);
        ASSERT_FALSE(dialog.tryAccept()) << typed.toStdString();
        // Lets the pending layout run; measured earlier, the label could still have its size from
        // before the refusal.
        QApplication::processEvents();
        const QLabel& label = dialog.refusalLabel();
        ASSERT_TRUE(label.isVisible());
        EXPECT_EQ(label.text(), dialog.refusal());
        EXPECT_GE(label.height(), label.heightForWidth(label.width())) << typed.toStdString();
        // The label's geometry is relative to its parent, so this comparison holds only while the
        // label is a direct child of the dialog.
        EXPECT_TRUE(dialog.rect().contains(label.geometry())) << typed.toStdString();
        EXPECT_TRUE(area.contains(dialog.frameGeometry())) << typed.toStdString();
        // QFontInfo tells the font really used, where the label's QFont tells only the one
        // requested.
        EXPECT_EQ(QFontInfo(label.font()).family(),
                  platform::substituteFamily(QStringLiteral("Comic Sans MS")));
    }
}

INSTANTIATE_TEST_SUITE_P(FigureHeights, RefusalShown, testing::Values(150, 400, 900),
                         [](const testing::TestParamInfo<int>& param) {
                             return "height" + std::to_string(param.param);
                         });

// A name that a hidden object holds is refused without telling that a hidden object has it;
// the names the pupil sees are said to be used.
TEST(NameCheck, HiddenNamesAreRefusedWithoutBeingTold) {
    ToolBench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    const geometry::Figure& figure = bench.control->modeHost().figure();
    const QString used = QStringLiteral(u"est déjà utilisé dans la figure");
    for (const char* seen : {"A", "B", "d"})
        EXPECT_TRUE(nameRefusal(figure, QString::fromUtf8(seen))->contains(used)) << seen;
    for (const char* hidden : {"a'0", "b'0", "xd", "a13", "a14", "h00", "Roxy", "Aa13"}) {
        const auto why = nameRefusal(figure, QString::fromUtf8(hidden));
        ASSERT_TRUE(why) << hidden;
        // The whole sentence is compared, so any added word about the hidden object would fail.
        EXPECT_EQ(*why, QStringLiteral(u"Le nom «\u00A0%1\u00A0» n'est pas libre\u00A0: "
                                       u"choisis-en un autre.")
                            .arg(QString::fromUtf8(hidden)))
            << why->toStdString();
    }
}

// The dialog the tools open hides nothing of the figure when the screen has room beside it.
TEST(NameDialogPlace, TheToolsDialogOpensBesideTheFigure) {
    auto control = testing_support::loadedFigure(3, QSize(360, 240));
    ASSERT_TRUE(control) << "figure 3 did not load";
    control->move(10, 10);
    // Lets the move take effect before positions on the screen are computed from the control.
    QApplication::processEvents();
    ConstructionTools& tools = control->tools();
    const auto click = [&](const char* name) {
        const QPointF at = control->view().toPixel(control->modeHost().figure().item(name)->p1);
        testing_support::sendMouse(*control, QEvent::MouseButtonPress, at, Qt::LeftButton,
                                   Qt::LeftButton);
        testing_support::sendMouse(*control, QEvent::MouseButtonRelease, at, Qt::LeftButton,
                                   Qt::NoButton);
    };
    QRect opened;
    // Queued before the clicks because the dialog is modal: the press that opens it does not
    // return until it closes, so only a timer can fill it in. Running the event loop before that
    // press would fire the timer too early.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<NameDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        opened = dialog->frameGeometry();
        dialog->field().setText(QStringLiteral("A'"));
        dialog->tryAccept();
    });
    ASSERT_TRUE(tools.menu().trigger("2-1-9-2"));
    click("A");
    const auto axis = control->modeHost().figure().item("d");
    const QPointF onAxis =
        control->view().toPixel({(axis->p1.x + axis->p2.x) / 2, (axis->p1.y + axis->p2.y) / 2});
    // Aims at the middle of the axis. The press alone completes the second pick, so A' already
    // exists when it returns.
    testing_support::sendMouse(*control, QEvent::MouseButtonPress, onAxis, Qt::LeftButton,
                               Qt::LeftButton);
    ASSERT_TRUE(control->modeHost().figure().kindOf("A'"));
    const QRect figure(control->mapToGlobal(QPoint(0, 0)), control->size());
    // A failed assertion inside the timer leaves only the lambda; an empty rectangle here shows
    // that the dialog was never measured.
    EXPECT_FALSE(opened.isEmpty());
    EXPECT_FALSE(opened.intersects(figure)) << opened.x() << "," << opened.y();
    EXPECT_TRUE(control->screen()->availableGeometry().contains(opened));
}

} // namespace
} // namespace talvinor::figures
