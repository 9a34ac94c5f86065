// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure_fixture.h"
#include "figures/tools/construction_picker.h"
#include "figures/tools/construction_tools.h"
#include "figures/tools/name_dialog.h"

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <deque>
#include <optional>
#include <string>

namespace talvinor::figures::testing_support {

// A figure with its tools: the menu, the tool runner and the pupil's history. Each name the tools
// ask for is typed into the real name dialog from a queue (acceptProposal keeps what the dialog
// proposes; nothing left means the pupil cancels) and the dialog's Valider is pressed. A name the
// dialog refuses is handed to the tools all the same, as if it came by another road, so that their
// own check is seen too. The transformation list picks by name.
struct ToolBench {
    std::unique_ptr<FigureControl> control;
    ConstructionTools* tools = nullptr;
    FigureMenu* menu = nullptr;
    ToolRunner* runner = nullptr;
    PupilHistory* history = nullptr;
    std::deque<QString> names;
    std::string transformation = "sO";
    QString lastProposal;
    QString lastRefusal; // what the dialog showed for the last name typed

    static inline const QString acceptProposal = QStringLiteral("\x01");

    explicit ToolBench(int figure, QSize size = QSize(600, 400)) {
        control = loadedFigure(figure, size);
        if (control)
            attach();
    }

    // A figure of the test's own text.
    ToolBench(const QString& text, QSize size) {
        control = std::make_unique<FigureControl>();
        control->resize(size);
        control->setTextedelafigure(text);
        control->show();
        attach();
    }

    void attach() {
        tools = &control->tools();
        menu = &tools->menu();
        runner = &tools->runner();
        history = &control->history();
        runner->setNameAsker([this](const QString& question, const QString& proposal) {
            lastProposal = proposal;
            lastRefusal.clear();
            if (names.empty())
                return std::optional<QString>();
            const QString next = names.front();
            names.pop_front();
            NameDialog dialog(control->modeHost().figure(), question, proposal, control.get());
            if (next != acceptProposal)
                dialog.field().setText(next);
            if (dialog.tryAccept())
                return std::optional<QString>(QString::fromStdString(dialog.acceptedName()));
            lastRefusal = dialog.refusal();
            return std::optional<QString>(next);
        });
        runner->setTransformationChooser([this](const std::vector<TransformationChoice>& c) {
            for (const TransformationChoice& t : c)
                if (t.name == transformation)
                    return std::optional<std::string>(t.name);
            return std::optional<std::string>();
        });
    }

    explicit operator bool() const { return control != nullptr; }

    std::string text() const { return control->modeHost().figure().text(); }

    // Where the pupil sees the object: a point's place, the middle of what is drawn of a line.
    std::optional<QPointF> spotOf(const std::string& name) {
        const auto item = control->modeHost().figure().item(name);
        if (!item || !item->defined)
            return std::nullopt;
        if (item->kind == geometry::ObjectKind::Point)
            return control->view().toPixel(item->p1);
        const QPainterPath path =
            objectOutline(*item, control->view(), QSizeF(control->size()), 4.0);
        if (path.isEmpty())
            return std::nullopt;
        return path.pointAtPercent(0.5);
    }

    void clickAt(QPointF at) {
        sendMouse(*control, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        sendMouse(*control, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(*control, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    // Clicks on the object as a pupil would; false when it is not seen.
    bool click(const std::string& name) {
        const auto at = spotOf(name);
        if (!at)
            return false;
        clickAt(*at);
        return true;
    }

    // Takes the object for the current step from the keyboard, as a pupil without a mouse:
    // Tab until the object is ringed, then Enter; false when Tab never rings it.
    bool key(const std::string& name) {
        for (std::size_t i = 0; i <= runner->candidates().size(); ++i) {
            if (runner->keyboardCandidate() == name) {
                QTest::keyClick(control.get(), Qt::Key_Return);
                return true;
            }
            QTest::keyClick(control.get(), Qt::Key_Tab);
        }
        return false;
    }

    // Opens the tool of that chain and clicks the objects in turn, naming the result `name`
    // when the tool asks for one.
    bool construct(std::string_view chain, std::initializer_list<std::string> objects,
                   std::optional<QString> name = std::nullopt) {
        if (name)
            names.push_back(*name);
        if (!menu->trigger(chain))
            return false;
        for (const std::string& object : objects)
            if (!click(object))
                return false;
        return !tools->constructing();
    }

    int statement(const char* test) { return control->resultat_test(QString::fromUtf8(test)); }
};

} // namespace talvinor::figures::testing_support
