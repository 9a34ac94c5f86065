#pragma once

#include "figure_fixture.h"
#include "figures/construction_picker.h"
#include "figures/construction_tools.h"

#include <QString>
#include <deque>
#include <optional>
#include <string>

namespace talvinor::figures::testing_support {

// A figure with its tools, where the name dialog answers from a queue of names (nothing left
// means the pupil cancels) and the transformation list picks by name.
struct ToolBench {
    std::unique_ptr<FigureControl> control;
    ConstructionTools* tools = nullptr;
    std::deque<QString> names;
    std::string transformation = "sO";
    QString lastProposal;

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
        tools = &ConstructionTools::of(*control);
        tools->setNameAsker([this](const QString&, const QString& proposal) {
            lastProposal = proposal;
            if (names.empty())
                return std::optional<QString>();
            QString next = names.front();
            names.pop_front();
            return std::optional<QString>(next);
        });
        tools->setTransformationChooser([this](const std::vector<TransformationChoice>& c) {
            for (const TransformationChoice& t : c)
                if (t.name == transformation)
                    return std::optional<std::string>(t.name);
            return std::optional<std::string>();
        });
    }

    explicit operator bool() const { return control != nullptr; }

    std::string text() const { return control->engineFigure().text(); }

    // Where the pupil sees the object: a point's place, the middle of what is drawn of a line.
    std::optional<QPointF> spotOf(const std::string& name) {
        const auto item = control->engineFigure().item(name);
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

    // Opens the tool of that chain and clicks the objects in turn, naming the result `name`
    // when the tool asks for one.
    bool construct(std::string_view chain, std::initializer_list<std::string> objects,
                   std::optional<QString> name = std::nullopt) {
        if (name)
            names.push_back(*name);
        if (!tools->trigger(chain))
            return false;
        for (const std::string& object : objects)
            if (!click(object))
                return false;
        return !tools->constructing();
    }

    int statement(const char* test) { return control->resultat_test(QString::fromUtf8(test)); }
};

} // namespace talvinor::figures::testing_support
