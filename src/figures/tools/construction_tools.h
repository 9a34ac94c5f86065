// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/interaction/interaction_mode.h"
#include "figures/tools/construction_picker.h"
#include "figures/tools/construction_preview.h"
#include "figures/tools/construction_tool.h"
#include "figures/tools/menu_tree.h"
#include "figures/tools/page_request.h"
#include "figures/tools/undo_history.h"

#include <QObject>
#include <QPoint>
#include <QRect>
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

    // The pupil's moves of points join the history, one step per gesture (see ModeHost).
    void movesBegin(const PupilMove& move);
    void movesEnd(bool givenBack = false);
    // The program changed the figure (the completion's lines, another text): nothing done
    // before can be undone, and the history stays closed from then on.
    void changedByProgram();
    // A new figure: an empty history, open.
    void newFigure();

    // Menu 1.
    void restoreStart();
    bool canUndo() const;
    bool canRedo() const;
    bool undo();
    bool redo();
    void copyImage();
    // How "Imprimer…" and "Exporter en PDF…" have the page made; without it they do nothing.
    void setPageRequest(PageRequest request) { pageRequest_ = std::move(request); }
    bool canMakePage() const { return static_cast<bool>(pageRequest_); }

    // The tool being used, if any.
    bool constructing() const { return running_.has_value(); }
    std::optional<Tool> currentTool() const;
    std::optional<PickKind> currentKind() const;
    const std::vector<std::string>& picks() const;
    QString hint() const;
    const std::optional<std::string>& hovered() const { return hovered_; }
    // The object the keyboard has ringed for the current step (Tab, Shift+Tab), if any.
    std::optional<std::string> keyboardCandidate() const;
    // The objects the keyboard offers for the current step, in the figure's order.
    std::vector<std::string> candidates() const;
    // The last thing the tools had to tell the pupil ("Ce segment existe déjà."); empty when
    // all went well.
    const QString& message() const { return message_; }

    // Called by the constructing mode; byKeyboard when Tab chose the object rather than the
    // pointer.
    void hover(std::optional<std::string> object, bool byKeyboard = false);
    // Where the pointer is over the figure, in its pixels; nothing once it has left.
    void follow(std::optional<QPointF> pixel);
    // The objects the tool in use is building, as they would be made now (see
    // ConstructionPreview).
    const std::vector<geometry::DrawItem>& preview();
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

    // Opens the figure's menu at that place of the screen; from the keyboard, its first entry
    // is highlighted at once.
    void openMenu(QPoint globalPosition, bool fromKeyboard = false);
    QToolButton& cornerButton() { return *button_; }

signals:
    // A tool started or ended, went on to its next step, or rings another object.
    void highlightChanged();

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
    void record(UndoStep step);
    // Whether a free point stands elsewhere than in the figure of that text.
    bool pointsMoved(const std::string& beforeText) const;
    void prunePupilObjects();
    // Where the objects taken by the tool in use lie on the screen.
    std::vector<QRect> pickedOnScreen();
    void placeChildren();
    void refresh();
    // Where a menu opened from the keyboard appears: at the point or object the keyboard is on,
    // else under the corner button.
    QPoint keyboardMenuPlace();
    bool keyOfTheButton(QKeyEvent& event);

    ModeHost& host_;
    QWidget& control_;
    std::set<std::string> pupil_;
    UndoHistory history_;
    bool historyClosed_ = false;
    // The gesture under way and what the figure was before it.
    std::optional<std::pair<PupilMove, FigureSnapshot>> moving_;
    // The point whose arrow steps the newest step of the history gathers, while nothing else
    // happens in between.
    std::optional<std::string> arrowBurst_;
    std::optional<Running> running_;
    std::optional<std::string> hovered_;
    std::optional<QPointF> pointer_;
    ConstructionPreview preview_;
    bool hoveredByKeyboard_ = false;
    QString message_;
    NameAsker askName_;
    TransformationChooser chooseTransformation_;
    PageRequest pageRequest_;
    QToolButton* button_;
    ConstructionOverlay* overlay_;
};

} // namespace talvinor::figures
