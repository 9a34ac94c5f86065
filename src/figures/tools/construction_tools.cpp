// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/construction_tools.h"

#include "figures/engine_text.h"
#include "figures/tools/construction_mode.h"
#include "figures/tools/construction_overlay.h"
#include "figures/tools/figure_image.h"
#include "figures/tools/figure_menu.h"
#include "figures/tools/name_dialog.h"
#include "platform/focus_ring.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

namespace talvinor::figures {

namespace {

QString textOf(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

std::optional<QString> dialogName(const geometry::Figure& figure, QWidget& control,
                                  const QString& question, const QString& proposal,
                                  std::vector<QRect> keepClear) {
    NameDialog dialog(figure, question, proposal, &control);
    dialog.placeAway(QRect(control.mapToGlobal(QPoint(0, 0)), control.size()),
                     std::move(keepClear));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QString::fromStdString(dialog.acceptedName());
}

std::optional<std::string> menuChoice(QWidget& control,
                                      const std::vector<TransformationChoice>& choices) {
    QMenu menu(&control);
    menu.setTitle(QStringLiteral(u"Choisis la transformation"));
    for (const TransformationChoice& c : choices)
        menu.addAction(fromEngine(c.name) + QStringLiteral(u"\u00A0: ") + fromEngine(c.definition))
            ->setData(fromEngine(c.name));
    // The list opens under the pointer when it is over the figure, else in the figure's middle
    // with its first entry ready for the keyboard.
    QPoint at = QCursor::pos();
    if (!control.rect().contains(control.mapFromGlobal(at))) {
        at = control.mapToGlobal(control.rect().center());
        highlightFirstEntryWhenShown(menu);
    }
    const QAction* chosen = menu.exec(at);
    if (!chosen)
        return std::nullopt;
    return chosen->data().toString().toStdString();
}

} // namespace

ConstructionTools::ConstructionTools(ModeHost& host)
    : QObject(&host.widget()), host_(host), control_(host.widget()),
      button_(new QToolButton(&control_)), overlay_(new ConstructionOverlay(*this, &control_)) {
    askName_ = [this](const QString& question, const QString& proposal) {
        return dialogName(figure(), control_, question, proposal, pickedOnScreen());
    };
    chooseTransformation_ = [this](const std::vector<TransformationChoice>& choices) {
        return menuChoice(control_, choices);
    };
    button_->setToolTip(QStringLiteral(u"Ouvrir le menu de la figure"));
    button_->setAccessibleName(QStringLiteral(u"Menu de la figure"));
    // Reached by Tab after the figure's points; a click leaves the keyboard where it was.
    button_->setFocusPolicy(Qt::TabFocus);
    platform::addFocusRing(*button_);
    button_->setAutoRaise(false);
    button_->setCursor(Qt::ArrowCursor);
    connect(button_, &QToolButton::clicked, this, [this] {
        openMenu(button_->mapToGlobal(QPoint(0, button_->height())), button_->hasFocus());
    });
    overlay_->show();
    button_->show();
    placeChildren();
    control_.installEventFilter(this);
    button_->installEventFilter(this);
}

ConstructionTools::~ConstructionTools() = default;

const geometry::Figure& ConstructionTools::figure() const {
    return host_.figure();
}

bool ConstructionTools::available(const MenuEntry& entry) const {
    return entryAvailable(entry, figure());
}

bool ConstructionTools::trigger(std::string_view chain) {
    const MenuEntry* entry = menuEntry(chain);
    if (!entry || !entry->tool || !available(*entry))
        return false;
    return run(*entry);
}

bool ConstructionTools::run(const MenuEntry& entry) {
    if (!entry.tool || !available(entry))
        return false;
    message_.clear();
    switch (*entry.tool) {
    case Tool::RestoreStart:
        restoreStart();
        return true;
    case Tool::Undo:
        return undo();
    case Tool::Redo:
        return redo();
    case Tool::CopyImage:
        copyImage();
        return true;
    case Tool::Print:
    case Tool::ExportPdf:
        if (!pageRequest_)
            return false;
        pageRequest_(*entry.tool == Tool::Print ? PageOutput::Printer : PageOutput::PdfFile);
        return true;
    default:
        break;
    }
    const auto plan = toolPlan(*entry.tool);
    if (!plan)
        return false;
    start(entry, *plan);
    return true;
}

void ConstructionTools::start(const MenuEntry& entry, ToolPlan plan) {
    running_ = Running{&entry, std::move(plan), {}};
    hovered_.reset();
    host_.enterMode(std::make_unique<ConstructionMode>(host_, *this));
    control_.setCursor(Qt::CrossCursor);
    // The keyboard goes to the figure, where Tab offers the objects of each step.
    if (control_.isVisible())
        control_.setFocus(Qt::OtherFocusReason);
    refresh();
}

std::optional<Tool> ConstructionTools::currentTool() const {
    if (!running_)
        return std::nullopt;
    return running_->entry->tool;
}

std::optional<PickKind> ConstructionTools::currentKind() const {
    if (!running_ || running_->picks.size() >= running_->plan.steps.size())
        return std::nullopt;
    return running_->plan.steps[running_->picks.size()].kind;
}

const std::vector<std::string>& ConstructionTools::picks() const {
    static const std::vector<std::string> none;
    return running_ ? running_->picks : none;
}

QString ConstructionTools::hint() const {
    if (!running_ || running_->picks.size() >= running_->plan.steps.size())
        return {};
    return textOf(running_->plan.steps[running_->picks.size()].hint);
}

void ConstructionTools::hover(std::optional<std::string> object, bool byKeyboard) {
    if (object == hovered_ && byKeyboard == hoveredByKeyboard_)
        return;
    hovered_ = std::move(object);
    hoveredByKeyboard_ = byKeyboard && hovered_;
    overlay_->update();
    emit highlightChanged();
}

std::optional<std::string> ConstructionTools::keyboardCandidate() const {
    return hoveredByKeyboard_ ? hovered_ : std::nullopt;
}

std::vector<std::string> ConstructionTools::candidates() const {
    const auto kind = currentKind();
    if (!kind)
        return {};
    return stepCandidates(host_.drawItems(), figure(), pupil_, *kind, picks(), host_.viewMapping(),
                          QSizeF(control_.size()));
}

void ConstructionTools::follow(std::optional<QPointF> pixel) {
    if (pixel == pointer_)
        return;
    pointer_ = pixel;
    overlay_->update();
}

const std::vector<geometry::DrawItem>& ConstructionTools::preview() {
    static const std::vector<geometry::DrawItem> none;
    if (!running_ || (!pointer_ && !hovered_))
        return none;
    const geometry::Vec2 at = host_.viewMapping().toPlane(pointer_.value_or(QPointF()));
    return preview_.items(figure(), *running_->entry->tool, running_->picks, currentKind(),
                          hovered_, at);
}

void ConstructionTools::pick(const std::string& object) {
    if (!running_ || !currentKind())
        return;
    message_.clear();
    running_->picks.push_back(object);
    hovered_.reset();
    hoveredByKeyboard_ = false;
    if (currentKind() == PickKind::Transformation) {
        refresh();
        const auto choices = transformations();
        const auto chosen = choices.empty() ? std::nullopt : chooseTransformation_(choices);
        const bool known =
            chosen && std::any_of(choices.begin(), choices.end(),
                                  [&](const TransformationChoice& c) { return c.name == *chosen; });
        if (!known) {
            if (choices.empty())
                message_ = QStringLiteral(u"Il n'y a pas de transformation dans cette figure.");
            leaveTool();
            return;
        }
        running_->picks.push_back(*chosen);
    }
    if (running_->picks.size() < running_->plan.steps.size()) {
        refresh();
        return;
    }
    finish();
}

void ConstructionTools::cancel() {
    message_.clear();
    leaveTool();
}

void ConstructionTools::leaveTool() {
    running_.reset();
    hovered_.reset();
    hoveredByKeyboard_ = false;
    control_.unsetCursor();
    // This may run inside a handler of the constructing mode, which then finishes first.
    host_.enterMode(nullptr);
    refresh();
}

void ConstructionTools::finish() {
    const Running done = *running_;
    // The figure may have closed the tool meanwhile (a completion).
    if (!available(*done.entry)) {
        leaveTool();
        return;
    }
    const Tool tool = *done.entry->tool;
    switch (tool) {
    case Tool::Rename:
        finishRename(done.picks[0]);
        break;
    case Tool::Delete:
        finishDelete(done.picks[0]);
        break;
    case Tool::Colour:
    case Tool::PointMark:
        finishRestyle(tool, done.entry->argument, done.picks[0]);
        break;
    default:
        finishConstruction(tool, done.picks, done.plan.named);
        break;
    }
    leaveTool();
}

void ConstructionTools::copyImage() {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(figureImage(host_));
}

std::vector<QRect> ConstructionTools::pickedOnScreen() {
    std::vector<QRect> out;
    const double pad = host_.sceneMetrics().pickRadius;
    for (const std::string& name : picks()) {
        const auto item = figure().item(name);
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

std::vector<TransformationChoice> ConstructionTools::transformations() const {
    return transformationChoices(figure());
}

void ConstructionTools::textChanged() {
    if (running_ && !available(*running_->entry))
        cancel();
}

void ConstructionTools::openMenu(QPoint globalPosition, bool fromKeyboard) {
    QMenu menu(&control_);
    fillFigureMenu(menu, *this);
    if (fromKeyboard)
        highlightFirstEntryWhenShown(menu);
    menu.exec(globalPosition);
}

QPoint ConstructionTools::keyboardMenuPlace() {
    const ViewMapping& view = host_.viewMapping();
    std::optional<std::string> on = keyboardCandidate();
    if (!on && !running_)
        on = host_.selectedPoint();
    if (on) {
        if (const auto item = figure().item(*on); item && item->defined) {
            const QRectF box =
                objectOutline(*item, view, QSizeF(control_.size()), 1.0).boundingRect();
            if (control_.rect().contains(box.center().toPoint()))
                return control_.mapToGlobal(box.center().toPoint());
        }
    }
    return button_->mapToGlobal(QPoint(0, button_->height()));
}

bool ConstructionTools::keyOfTheButton(QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!enter || event.isAutoRepeat())
        return false;
    button_->click();
    return true;
}

void ConstructionTools::placeChildren() {
    const int side = std::clamp(control_.height() / 12, 14, 26);
    button_->setIconSize(QSize(side - 4, side - 4));
    button_->setIcon(menuButtonIcon(side - 4));
    button_->setGeometry(std::max(0, control_.width() - side - 2), 2, side, side);
    overlay_->setGeometry(control_.rect());
    overlay_->raise();
    button_->raise();
}

void ConstructionTools::refresh() {
    overlay_->update();
    control_.update();
    emit highlightChanged();
}

bool ConstructionTools::eventFilter(QObject* watched, QEvent* event) {
    if (watched == button_ && event->type() == QEvent::KeyPress)
        return keyOfTheButton(*static_cast<QKeyEvent*>(event));
    if (watched != &control_)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        placeChildren();
        return false;
    case QEvent::ContextMenu: {
        auto* e = static_cast<QContextMenuEvent*>(event);
        if (e->reason() == QContextMenuEvent::Keyboard)
            openMenu(keyboardMenuPlace(), true);
        else
            openMenu(e->globalPos());
        return true;
    }
    case QEvent::MouseButtonPress:
        // What the tools last said stays until the pupil does something else.
        if (!running_ && !message_.isEmpty()) {
            message_.clear();
            overlay_->update();
        }
        return false;
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        if (!running_ && !message_.isEmpty()) {
            message_.clear();
            overlay_->update();
        }
        const bool shiftF10 = e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier;
        if (e->key() == Qt::Key_Menu || shiftF10) {
            openMenu(keyboardMenuPlace(), true);
            return true;
        }
        const auto mods = e->modifiers() & ~Qt::KeypadModifier;
        if (e->key() == Qt::Key_C && mods == Qt::ControlModifier) {
            copyImage();
            return true;
        }
        if (e->key() != Qt::Key_Z)
            return false;
        if (mods == Qt::ControlModifier) {
            undo();
            return true;
        }
        if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
            redo();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace talvinor::figures
