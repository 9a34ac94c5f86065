// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window answers a finger: the palette, the figure, the test button, the window's own
// buttons and the figure's corner button, each tapped through the window as a touch screen
// delivers it.
#include "activities/palette_colours.h"
#include "figures/tools/construction_tools.h"
#include "form_fixture.h"

#include <QMenu>
#include <QPointingDevice>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace talvinor::testing {
namespace {

// Qt's test touches with the id 0 lose every event after the first; a finger is 1 here.
constexpr int finger1 = 1;

QPointingDevice* finger() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

class TouchWindow : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        operations->realFigures = true;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Where a point of the widget lies in the window, the touch screen's place for it.
    QPoint inWindow(const QWidget& widget, QPointF at) const {
        return widget.mapTo(form.get(), at.toPoint());
    }
    QPoint centreOf(const QWidget& widget) const {
        return inWindow(widget, QPointF(widget.width() / 2.0, widget.height() / 2.0));
    }
    void tap(QPoint at) {
        QTest::touchEvent(form.get(), finger()).press(finger1, at);
        QTest::touchEvent(form.get(), finger()).release(finger1, at);
    }
};

TEST_F(TouchWindow, AFingerDoesActivityOneAndPressesEveryButton) {
    figures::FigureControl& figure = form->Figure(1);
    const auto placeOf = [&](const char* name) {
        return inWindow(figure, figure.view().toPixel(figure.modeHost().figure().item(name)->p1));
    };
    const QPoint b = placeOf("B");
    const QPoint target = placeOf("A'");
    QTest::touchEvent(form.get(), finger()).press(finger1, b);
    QTest::touchEvent(form.get(), finger()).move(finger1, (b + target) / 2);
    QTest::touchEvent(form.get(), finger()).move(finger1, target);
    QTest::touchEvent(form.get(), finger()).release(finger1, target);
    EXPECT_EQ(figure.resultat_test(u"Teste égalité des valeurs de tst et 1"_qs), 0);

    ASSERT_TRUE(form->CmdTest->isVisible());
    tap(centreOf(*form->CmdTest));
    EXPECT_EQ(form->LblNumAct(0).BackColor(), activities::couleurResolu);
    EXPECT_FALSE(form->CmdTest->isVisible());

    tap(centreOf(form->LblNumAct(2)));
    EXPECT_EQ(form->NumExo, 3);
    EXPECT_EQ(form->LblNumAct(2).BorderStyle(), 1);
    tap(centreOf(*form->CmdTest));
    EXPECT_EQ(form->CmdTest->Caption(), u"Tester à nouveau le dessin"_qs);

    tap(centreOf(*form->CommandAgrandir));
    EXPECT_EQ(form->CommandAgrandir->Caption(), u"2"_qs);
    tap(centreOf(*form->CommandAgrandir));
    EXPECT_EQ(form->CommandAgrandir->Caption(), u"1"_qs);

    int menus = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            ++menus;
            menu->close();
        }
    });
    watch.start(20);
    const QToolButton& corner = form->Figure(3).tools().menu().cornerButton();
    tap(centreOf(corner));
    EXPECT_TRUE(QTest::qWaitFor([&] { return menus == 1; }, 5000));
}

} // namespace
} // namespace talvinor::testing
