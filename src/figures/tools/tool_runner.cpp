// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/tool_runner.h"

#include "figures/tools/construction_mode.h"
#include "figures/tools/construction_overlay.h"
#include "figures/tools/name_dialog.h"
#include "figures/tools/pupil_history.h"
#include "figures/tools/pupil_objects.h"
#include "figures/tools/tool_dialogs.h"
#include "figures/tools/tool_effects.h"

#include <algorithm>

namespace talvinor::figures {

// Walks one tool from its menu row to its effect on the figure. start() installs the constructing
// mode, and each pick() fills the next step until finish() runs the tool's effect and publishes
// the result in ending(). The number of picks is the only record of the current step:
// currentKind(), hint() and the preview derive from it. Every way out goes through leaveTool(),
// which clears running_ and the mode. The dialogs are replaceable functions, so what they return
// is checked here before use.
ToolRunner::ToolRunner(ModeHost& host, PupilObjects& pupil, PupilHistory& history)
    : QObject(&host.widget()), host_(host), control_(host.widget()), pupil_(pupil),
      edits_(host, pupil, history), overlay_(new ConstructionOverlay(*this, &control_)) {
    askName_ = [this](const QString& question, const QString& proposal) {
        return askNameInDialog(figure(), control_, question, proposal, pickedOnScreen());
    };
    chooseTransformation_ = [this](const std::vector<TransformationChoice>& choices) {
        return chooseInMenu(control_, choices);
    };
    overlay_->show();
    // Undoing or redoing puts another figure in place: the tool in use is left.
    connect(&history, &PupilHistory::restoring, this, [this] {
        if (running_)
            cancel();
    });
}

ToolRunner::~ToolRunner() = default;

const geometry::Figure& ToolRunner::figure() const {
    return host_.figure();
}

const std::set<std::string>& ToolRunner::pupilObjects() const {
    return pupil_.names();
}

void ToolRunner::start(const MenuEntry& entry) {
    // Only the address of the entry is kept, so the menu row must outlive the run. It is set
    // before the mode is entered and refresh() called, so both find the new tool.
    running_ = Running{&entry, {}};
    hovered_.reset();
    host_.enterMode(std::make_unique<ConstructionMode>(host_, *this));
    control_.setCursor(Qt::CrossCursor);
    // The keyboard goes to the figure, where Tab offers the objects of each step.
    if (control_.isVisible())
        control_.setFocus(Qt::OtherFocusReason);
    refresh();
}

std::optional<PickKind> ToolRunner::currentKind() const {
    // The next step's index is the number of picks: with one pick out of two steps, this gives
    // step 1, and with two picks there is none left.
    if (!running_ || running_->picks.size() >= tool().steps.size())
        return std::nullopt;
    return tool().steps[running_->picks.size()].kind;
}

const std::vector<std::string>& ToolRunner::picks() const {
    static const std::vector<std::string> none;
    return running_ ? running_->picks : none;
}

QString ToolRunner::hint() const {
    if (!running_ || running_->picks.size() >= tool().steps.size())
        return {};
    const std::u16string_view hint = tool().steps[running_->picks.size()].hint;
    return QString::fromUtf16(hint.data(), static_cast<qsizetype>(hint.size()));
}

void ToolRunner::hover(std::optional<std::string> object, bool byKeyboard) {
    if (object == hovered_ && byKeyboard == hoveredByKeyboard_)
        return;
    hovered_ = std::move(object);
    // The keyboard flag holds only together with an object, so clearing the hover clears it too.
    hoveredByKeyboard_ = byKeyboard && hovered_;
    overlay_->update();
    emit highlightChanged();
}

std::optional<std::string> ToolRunner::keyboardCandidate() const {
    return hoveredByKeyboard_ ? hovered_ : std::nullopt;
}

std::vector<std::string> ToolRunner::candidates() const {
    const auto kind = currentKind();
    if (!kind)
        return {};
    return stepCandidates(host_.drawItems(), figure(), pupil_.names(), *kind, picks(),
                          host_.viewMapping(), QSizeF(control_.size()));
}

void ToolRunner::pupilActed() {
    if (!running_ && !message_.isEmpty()) {
        message_.clear();
        overlay_->update();
    }
}

void ToolRunner::follow(std::optional<QPointF> pixel) {
    if (pixel == pointer_)
        return;
    pointer_ = pixel;
    overlay_->update();
}

const std::vector<geometry::DrawItem>& ToolRunner::preview() {
    static const std::vector<geometry::DrawItem> none;
    if (!running_ || (!pointer_ && !hovered_))
        return none;
    // Without a pointer the object ringed by the keyboard is enough for a preview, and the
    // widget's corner stands in for the position.
    const geometry::Vec2 at = host_.viewMapping().toPlane(pointer_.value_or(QPointF()));
    return preview_.items(figure(), tool(), running_->picks, currentKind(), hovered_, at);
}

void ToolRunner::pick(const std::string& object) {
    if (!running_ || !currentKind())
        return;
    message_.clear();
    running_->picks.push_back(object);
    hovered_.reset();
    hoveredByKeyboard_ = false;
    // The pick just added has moved currentKind() to the next step. For the image of a line,
    // taking the line makes it Transformation, so the menu opens at once and its choice becomes
    // the second pick, which finishes the tool.
    if (currentKind() == PickKind::Transformation && !chooseTransformation())
        return;
    if (running_->picks.size() < tool().steps.size()) {
        refresh();
        return;
    }
    finish();
}

bool ToolRunner::chooseTransformation() {
    // Shows the new step before the chooser runs, since the default menu does not return until it
    // is closed.
    refresh();
    const auto choices = transformations();
    const auto chosen = choices.empty() ? std::nullopt : chooseTransformation_(choices);
    // The chooser can be replaced, so its answer counts only if it names one of the choices
    // offered.
    const bool known =
        chosen && std::any_of(choices.begin(), choices.end(),
                              [&](const TransformationChoice& c) { return c.name == *chosen; });
    if (!known) {
        if (choices.empty())
            message_ = QStringLiteral(u"Il n'y a pas de transformation dans cette figure.");
        // Set before the signal, because listeners to toolEnded() read ending().
        ending_ = {{}, false, false, true};
        leaveTool();
        emit toolEnded();
        return false;
    }
    running_->picks.push_back(*chosen);
    return true;
}

// Leaves silently: ending_ is untouched and toolEnded() is not emitted, which is what sets it
// apart from quit().
void ToolRunner::cancel() {
    message_.clear();
    leaveTool();
}

void ToolRunner::quit() {
    if (!running_)
        return;
    ending_ = {{}, false, false, true};
    cancel();
    emit toolEnded();
}

void ToolRunner::leaveTool() {
    // Cleared before refresh() emits highlightChanged(), so listeners already see that no tool is
    // in use.
    running_.reset();
    hovered_.reset();
    hoveredByKeyboard_ = false;
    control_.unsetCursor();
    // This may run inside a handler of the constructing mode, which then finishes first.
    host_.enterMode(nullptr);
    refresh();
}

void ToolRunner::finish() {
    // A copy, because a change of the figure during the effect can reach textChanged() or cancel()
    // and reset running_, while the effect still refers to these picks.
    const Running done = *running_;
    // The figure may have closed the tool meanwhile (a completion).
    if (!entryAvailable(*done.entry, figure())) {
        leaveTool();
        return;
    }
    FinishedTool finished{*done.entry->tool,
                          done.picks,
                          done.entry->argument,
                          edits_,
                          [this](const QString& question, const QString& proposal) {
                              return askCheckedName(question, proposal);
                          },
                          message_};
    // Taken before the effect runs, inside the initialiser below. Names found only afterwards are
    // reported as built.
    const std::set<std::string> before = pupil_.names();
    ending_ = {{}, done.entry->tool->lines != nullptr, done.entry->tool->effect(finished), false};
    for (const std::string& name : pupil_.names()) {
        if (!before.contains(name))
            ending_.built.push_back(name);
    }
    // Not before the effect: while a name is asked, pickedOnScreen() still reads the picks from
    // running_ to keep the dialog clear of them.
    leaveTool();
    emit toolEnded();
}

std::optional<std::string> ToolRunner::askCheckedName(const QString& question,
                                                      const QString& proposal) {
    const auto typed = askName_(question, proposal);
    if (!typed)
        return std::nullopt;
    // The refusal is judged on the normalised name, the same text that is returned to the effect.
    const QString name = normalisedName(*typed);
    if (const auto why = nameRefusal(figure(), name)) {
        message_ = *why;
        return std::nullopt;
    }
    return name.toStdString();
}

std::vector<QRect> ToolRunner::pickedOnScreen() {
    std::vector<QRect> out;
    const double pad = host_.sceneMetrics().pickRadius;
    for (const std::string& name : picks()) {
        const auto item = figure().item(name);
        // A pick the figure has no item for has no place on the screen and is passed over.
        if (!item)
            continue;
        const QRectF box = objectOutline(*item, host_.viewMapping(), control_.size(), pad)
                               .boundingRect()
                               .adjusted(-pad, -pad, pad, pad);
        out.emplace_back(control_.mapToGlobal(box.topLeft().toPoint()),
                         control_.mapToGlobal(box.bottomRight().toPoint()));
    }
    return out;
}

std::vector<TransformationChoice> ToolRunner::transformations() const {
    return transformationChoices(figure());
}

void ToolRunner::textChanged() {
    // Checks the entry again after each outside change; a tool that is still available goes on
    // with its picks.
    if (running_ && !entryAvailable(*running_->entry, figure()))
        cancel();
}

void ToolRunner::refresh() {
    overlay_->update();
    control_.update();
    emit highlightChanged();
}

} // namespace talvinor::figures
