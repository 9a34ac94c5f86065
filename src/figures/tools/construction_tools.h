#pragma once

#include "figures/interaction/interaction_mode.h"
#include "figures/tools/construction_picker.h"
#include "figures/tools/construction_tool.h"
#include "figures/tools/menu_tree.h"
#include "figures/tools/undo_history.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QToolButton;

namespace talvinor::figures {

class ConstructionOverlay;

// The construction tools of one figure control: its menu and corner button, the tool being
// used, the objects the pupil built (known by name, so they survive every reload) and the
// undo history. It lives as a child of the control that hosts it.
class ConstructionTools : public QObject {
    Q_OBJECT
public:
    explicit ConstructionTools(ModeHost& host);
    ~ConstructionTools() override;

    ModeHost& host() { return host_; }
    const geometry::Figure& figure() const;

    // The objects the pupil built that the figure still holds, by name or notation.
    const std::set<std::string>& pupilObjects() const { return pupil_; }

    // Whether the figure lets the pupil reach this entry now.
    bool available(const MenuEntry& entry) const;
    // Runs the command of that chain when it is reachable; false otherwise (a forbidden or
    // unknown chain, a branch).
    bool trigger(std::string_view chain);
    bool run(const MenuEntry& entry);

    // Menu 1.
    void restoreStart();
    bool canUndo() const;
    bool canRedo() const;
    bool undo();
    bool redo();
    void copyImage();

    // The tool being used, if any.
    bool constructing() const { return running_.has_value(); }
    std::optional<Tool> currentTool() const;
    std::optional<PickKind> currentKind() const;
    const std::vector<std::string>& picks() const;
    QString hint() const;
    const std::optional<std::string>& hovered() const { return hovered_; }
    // The last thing the tools had to tell the pupil ("Ce segment existe déjà."); empty when
    // all went well.
    const QString& message() const { return message_; }

    // Called by the constructing mode.
    void hover(std::optional<std::string> object);
    // Takes the object for the current step; the last step completes the tool.
    void pick(const std::string& object);
    // Leaves the tool; nothing changes in the figure.
    void cancel();

    // The named transformations the pupil may use.
    std::vector<TransformationChoice> transformations() const;

    // How the name is asked (the name dialog by default): given the question and the
    // proposal, the name typed, or nothing when the pupil cancels. Whatever comes back is
    // checked again before it reaches the figure.
    using NameAsker =
        std::function<std::optional<QString>(const QString& question, const QString& proposal)>;
    void setNameAsker(NameAsker asker) { askName_ = std::move(asker); }
    // How a transformation is chosen (a small menu by default).
    using TransformationChooser =
        std::function<std::optional<std::string>(const std::vector<TransformationChoice>& choices)>;
    void setTransformationChooser(TransformationChooser chooser) {
        chooseTransformation_ = std::move(chooser);
    }

    // The figure's text was changed from outside (lines sent, a reload): a tool it no longer
    // allows, after a completion, is left and the pupil is not left with its request.
    void textChanged();

    // Opens the figure's menu at that place of the screen.
    void openMenu(QPoint globalPosition);
    QToolButton& cornerButton() { return *button_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Running {
        const MenuEntry* entry;
        ToolPlan plan;
        std::vector<std::string> picks;
    };

    void start(const MenuEntry& entry, ToolPlan plan);
    void finish();
    void leaveTool();
    bool commit(const std::string& lines, const std::set<std::string>& pupilAfter);
    bool finishConstruction(Tool tool, const std::vector<std::string>& picks, bool named);
    bool finishRename(const std::string& object);
    bool finishDelete(const std::string& object);
    bool finishRestyle(Tool tool, int argument, const std::string& object);
    std::optional<std::string> askCheckedName(const QString& question, const QString& proposal);
    bool changeable(const std::string& object) const;
    void restore(const FigureSnapshot& snapshot);
    FigureSnapshot snapshot() const;
    void prunePupilObjects();
    void placeChildren();
    void refresh();

    ModeHost& host_;
    QWidget& control_;
    std::set<std::string> pupil_;
    UndoHistory history_;
    std::optional<Running> running_;
    std::optional<std::string> hovered_;
    QString message_;
    NameAsker askName_;
    TransformationChooser chooseTransformation_;
    QToolButton* button_;
    ConstructionOverlay* overlay_;
};

} // namespace talvinor::figures
