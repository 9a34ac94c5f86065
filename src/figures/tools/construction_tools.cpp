#include "figures/tools/construction_tools.h"

#include "figures/engine_text.h"
#include "figures/tools/construction_mode.h"
#include "figures/tools/construction_overlay.h"
#include "figures/tools/figure_menu.h"
#include "figures/tools/name_dialog.h"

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
                                  const QString& question, const QString& proposal) {
    NameDialog dialog(figure, question, proposal, &control);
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
    const QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return std::nullopt;
    return chosen->data().toString().toStdString();
}

} // namespace

ConstructionTools::ConstructionTools(ModeHost& host)
    : QObject(&host.widget()), host_(host), control_(host.widget()),
      button_(new QToolButton(&control_)), overlay_(new ConstructionOverlay(*this, &control_)) {
    askName_ = [this](const QString& question, const QString& proposal) {
        return dialogName(figure(), control_, question, proposal);
    };
    chooseTransformation_ = [this](const std::vector<TransformationChoice>& choices) {
        return menuChoice(control_, choices);
    };
    button_->setToolTip(QStringLiteral(u"Ouvrir le menu de la figure"));
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setAutoRaise(false);
    button_->setCursor(Qt::ArrowCursor);
    connect(button_, &QToolButton::clicked, this,
            [this] { openMenu(button_->mapToGlobal(QPoint(0, button_->height()))); });
    overlay_->show();
    button_->show();
    placeChildren();
    control_.installEventFilter(this);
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

void ConstructionTools::hover(std::optional<std::string> object) {
    if (object == hovered_)
        return;
    hovered_ = std::move(object);
    overlay_->update();
}

void ConstructionTools::pick(const std::string& object) {
    if (!running_ || !currentKind())
        return;
    message_.clear();
    running_->picks.push_back(object);
    hovered_.reset();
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
    const bool shown = button_->isVisible();
    button_->hide();
    overlay_->hide();
    const QPixmap image = control_.grab();
    overlay_->show();
    button_->setVisible(shown);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setPixmap(image);
}

std::vector<TransformationChoice> ConstructionTools::transformations() const {
    return transformationChoices(figure());
}

void ConstructionTools::textChanged() {
    if (running_ && !available(*running_->entry))
        cancel();
}

void ConstructionTools::openMenu(QPoint globalPosition) {
    QMenu menu(&control_);
    fillFigureMenu(menu, *this);
    menu.exec(globalPosition);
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
}

bool ConstructionTools::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &control_)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        placeChildren();
        return false;
    case QEvent::ContextMenu: {
        auto* e = static_cast<QContextMenuEvent*>(event);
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
        if (e->key() != Qt::Key_Z)
            return false;
        const auto mods = e->modifiers() & ~Qt::KeypadModifier;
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
