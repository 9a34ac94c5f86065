// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction_fixture.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvinor::figures {
namespace {

using testing_support::ToolBench;

// Tab offers what the step takes, in the figure's order, ringed as the pointer rings it; it goes
// round and the keyboard stays in the figure while the tool waits; Shift+Tab goes back.
TEST(ToolKeys, TabOffersTheStepsObjectsInTheFiguresOrder) {
    ToolBench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    QApplication::setActiveWindow(bench.control.get());
    bench.control->setFocus();
    ASSERT_TRUE(bench.menu->trigger("2-1-9-2"));
    EXPECT_EQ(bench.runner->candidates(), (std::vector<std::string>{"A", "B"}));
    const auto tab = [&](Qt::Key key) {
        QTest::keyClick(bench.control.get(), key);
        EXPECT_TRUE(bench.control->hasFocus());
        EXPECT_EQ(bench.runner->hovered(), bench.runner->keyboardCandidate());
        return bench.runner->keyboardCandidate().value_or("");
    };
    EXPECT_EQ(tab(Qt::Key_Tab), "A");
    EXPECT_EQ(tab(Qt::Key_Tab), "B");
    EXPECT_EQ(tab(Qt::Key_Tab), "A");
    EXPECT_EQ(tab(Qt::Key_Backtab), "B");
    QTest::keyClick(bench.control.get(), Qt::Key_Space);
    ASSERT_EQ(bench.runner->picks(), (std::vector<std::string>{"B"}));
    // The axis: lines and segments, the segment [AB] after d as the figure defines them.
    EXPECT_EQ(bench.runner->candidates(), (std::vector<std::string>{"d", "[AB]"}));
    EXPECT_EQ(bench.runner->keyboardCandidate(), std::nullopt);
    EXPECT_EQ(tab(Qt::Key_Backtab), "[AB]");
}

// Escape leaves the tool at any of its steps and the figure is as it was.
TEST(ToolKeys, EscapeCancelsAtEachStep) {
    ToolBench bench(14);
    ASSERT_TRUE(bench) << "figure 14 did not load";
    const std::string before = bench.text();
    for (std::size_t taken = 0; taken < 2; ++taken) {
        ASSERT_TRUE(bench.menu->trigger("2-2-1-3"));
        if (taken == 1) {
            ASSERT_TRUE(bench.key("[OM]"));
        }
        ASSERT_EQ(bench.runner->picks().size(), taken);
        QTest::keyClick(bench.control.get(), Qt::Key_Escape);
        EXPECT_FALSE(bench.tools->constructing()) << taken;
        EXPECT_EQ(bench.text(), before) << taken;
    }
}

// The real name dialog from the keyboard: Enter takes the name proposed, Escape builds nothing.
TEST(ToolKeys, TheNameDialogAnswersEnterAndEscape) {
    ToolBench bench(7);
    ASSERT_TRUE(bench) << "figure 7 did not load";
    Qt::Key answer = Qt::Key_Return;
    bench.runner->setNameAsker([&](const QString& question, const QString& proposal) {
        NameDialog dialog(bench.control->modeHost().figure(), question, proposal,
                          bench.control.get());
        QTimer::singleShot(0, &dialog, [&] {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &dialog, answer);
        });
        if (dialog.exec() != QDialog::Accepted)
            return std::optional<QString>();
        return std::optional<QString>(QString::fromStdString(dialog.acceptedName()));
    });
    const std::string before = bench.text();
    answer = Qt::Key_Escape;
    ASSERT_TRUE(bench.menu->trigger("2-1-9-3"));
    ASSERT_TRUE(bench.key("A") && bench.key("O"));
    EXPECT_FALSE(bench.tools->constructing());
    EXPECT_EQ(bench.text(), before);
    answer = Qt::Key_Return;
    ASSERT_TRUE(bench.menu->trigger("2-1-9-3"));
    ASSERT_TRUE(bench.key("A") && bench.key("O"));
    EXPECT_EQ(bench.statement("Teste égalité de a'0 et A'"), 0);
}

// The Menu key and Shift+F10 open the figure's menu, its first entry ready for the arrows.
TEST(ToolKeys, MenuKeyAndShiftF10OpenTheMenu) {
    ToolBench bench(14);
    ASSERT_TRUE(bench) << "figure 14 did not load";
    QApplication::setActiveWindow(bench.control.get());
    bench.control->setFocus();
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QString highlighted;
        bool opened = false;
        // Read once the menu has had its first round of events, where the highlight is set.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(50, [&] {
                auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!popup)
                    return;
                opened = true;
                if (popup->activeAction())
                    highlighted = popup->activeAction()->text();
                popup->close();
            });
        });
        QTest::keyClick(bench.control.get(), key, modifiers);
        EXPECT_TRUE(opened) << key;
        EXPECT_EQ(highlighted, QStringLiteral("Figure")) << key;
    }
}

} // namespace
} // namespace talvinor::figures
