// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/interaction/interaction_mode.h"
#include "figures/tools/construction_picker.h"
#include "figures/tools/construction_preview.h"
#include "figures/tools/menu_tree.h"
#include "figures/tools/pupil_edits.h"
#include "figures/tools/tool_table.h"

#include <QObject>
#include <QPointF>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace talvinor::figures {

class ConstructionOverlay;
class PupilHistory;
class PupilObjects;

// The tool in use, walked from its descriptor in the tool table: the objects each step takes,
// the request shown meanwhile, what it would build, then its effect on the figure. It draws over
// the figure through its overlay, and lives as a child of the control that hosts it.
class ToolRunner : public QObject {
    Q_OBJECT
public:
    ToolRunner(ModeHost& host, PupilObjects& pupil, PupilHistory& history);
    ~ToolRunner() override;

    ModeHost& host() { return host_; }
    const geometry::Figure& figure() const;
    const std::set<std::string>& pupilObjects() const;

    // Starts the tool of that menu row, which the caller found reachable.
    void start(const MenuEntry& entry);
    bool constructing() const { return running_.has_value(); }
    std::optional<PickKind> currentKind() const;
    const std::vector<std::string>& picks() const;
    QString hint() const;
    const std::optional<std::string>& hovered() const { return hovered_; }
    // The object the keyboard has ringed for the current step (Tab, Shift+Tab), if any.
    std::optional<std::string> keyboardCandidate() const;
    // The objects the keyboard offers for the current step, in the figure's order.
    std::vector<std::string> candidates() const;

    // The last thing the tools had to tell the pupil ("Cet objet existe déjà."); empty when
    // all went well.
    const QString& message() const { return message_; }
    void clearMessage() { message_.clear(); }
    // The pupil pressed a key or a button with no tool in use: what the tools last said goes.
    void pupilActed();

    // Called by the constructing mode; byKeyboard when Tab chose the object rather than the
    // pointer.
    void hover(std::optional<std::string> object, bool byKeyboard = false);
    // Where the pointer is over the figure, in its pixels; nothing once it has left.
    void follow(std::optional<QPointF> pixel);
    // The objects the tool in use is building, as they would be made now (see
    // ConstructionPreview).
    const std::vector<geometry::DrawItem>& preview();
    // Takes the object for the current step; the last step finishes the tool.
    void pick(const std::string& object);
    // Leaves the tool; nothing changes in the figure.
    void cancel();
    // The pupil leaves the tool (Escape): the same, told as the tool's end.
    void quit();

    // How the tool in use last ended: what it built (names or notations), whether it changed the
    // figure otherwise, or whether the pupil left it.
    struct Ending {
        std::vector<std::string> built;
        bool construction = false; // a tool that builds objects
        bool changed = false;
        bool quit = false;
    };
    const Ending& ending() const { return ending_; }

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

signals:
    // A tool started or ended, went on to its next step, or rings another object.
    void highlightChanged();
    // The tool in use ended by its last step or by the pupil leaving it (see ending()).
    void toolEnded();

private:
    struct Running {
        const MenuEntry* entry;
        std::vector<std::string> picks;
    };

    const ToolDescriptor& tool() const { return *running_->entry->tool; }
    // Takes the transformation the pupil chooses as the current step; false when none is.
    bool chooseTransformation();
    void finish();
    void leaveTool();
    std::optional<std::string> askCheckedName(const QString& question, const QString& proposal);
    // Where the objects taken by the tool in use lie on the screen.
    std::vector<QRect> pickedOnScreen();
    void refresh();

    ModeHost& host_;
    QWidget& control_;
    PupilObjects& pupil_;
    PupilEdits edits_;
    std::optional<Running> running_;
    std::optional<std::string> hovered_;
    bool hoveredByKeyboard_ = false;
    std::optional<QPointF> pointer_;
    ConstructionPreview preview_;
    QString message_;
    Ending ending_;
    NameAsker askName_;
    TransformationChooser chooseTransformation_;
    ConstructionOverlay* overlay_; // a child of the control
};

} // namespace talvinor::figures
