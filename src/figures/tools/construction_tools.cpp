#include "figures/tools/construction_tools.h"

#include "figures/figure_control.h"
#include "figures/tools/construction_mode.h"
#include "figures/tools/construction_overlay.h"
#include "figures/tools/construction_picker.h"
#include "figures/tools/construction_style.h"
#include "figures/tools/figure_menu.h"
#include "figures/tools/name_dialog.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <map>

namespace talvinor::figures {

namespace {

QString textOf(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

QString fromEngine(const std::string& s) {
    return QString::fromStdString(s);
}

std::optional<QString> dialogName(FigureControl& control, const QString& question,
                                  const QString& proposal) {
    NameDialog dialog(control.engineFigure(), question, proposal, &control);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QString::fromStdString(dialog.acceptedName());
}

std::optional<std::string> menuChoice(FigureControl& control,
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

ConstructionTools& ConstructionTools::of(FigureControl& control) {
    if (auto* found = control.findChild<ConstructionTools*>(QString(), Qt::FindDirectChildrenOnly))
        return *found;
    return *new ConstructionTools(control);
}

ConstructionTools::ConstructionTools(FigureControl& control)
    : QObject(&control), control_(control), button_(new QToolButton(&control)),
      overlay_(new ConstructionOverlay(*this, &control)) {
    askName_ = [this](const QString& question, const QString& proposal) {
        return dialogName(control_, question, proposal);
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
    return control_.engineFigure();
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
    control_.setInteractionMode(std::make_unique<ConstructionMode>(control_.modeHost(), *this));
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
    // Pending, not at once: this may run inside a handler of the constructing mode.
    control_.modeHost().enterMode(nullptr);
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

std::optional<std::string> ConstructionTools::askCheckedName(const QString& question,
                                                             const QString& proposal) {
    const auto typed = askName_(question, proposal);
    if (!typed)
        return std::nullopt;
    const QString name = normalisedName(*typed);
    if (const auto why = nameRefusal(figure(), name)) {
        message_ = *why;
        return std::nullopt;
    }
    return name.toStdString();
}

bool ConstructionTools::finishConstruction(Tool tool, const std::vector<std::string>& picks,
                                           bool named) {
    std::string name;
    if (named) {
        const auto typed = askCheckedName(QString::fromStdU16String(questionFor(tool, picks)),
                                          fromEngine(proposedName(tool, picks, figure())));
        if (!typed)
            return false;
        name = *typed;
    }
    const std::string lines = constructionLines(tool, picks, name);
    if (lines.empty()) {
        message_ = QStringLiteral(u"Il faut choisir des objets différents.");
        return false;
    }
    const auto notations = constructionNotations(tool, picks);
    for (const std::string& notation : notations) {
        if (figure().kindOf(notation)) {
            message_ = QStringLiteral(u"Cet objet existe déjà.");
            return false;
        }
    }
    std::set<std::string> after = pupil_;
    if (named)
        after.insert(name);
    // The unnamed objects are known by their notations as written, one in two for segments.
    const std::size_t stride = tool == Tool::Ray ? 1 : 2;
    for (std::size_t i = 0; i < notations.size(); i += stride)
        after.insert(notations[i]);
    return commit(lines, after);
}

bool ConstructionTools::changeable(const std::string& object) const {
    if (!pupil_.contains(object))
        return false;
    const auto& a = figure().access();
    for (const auto* list : {&a.protectedObjects, &a.limitedRecall, &a.accessForbidden})
        if (std::find(list->begin(), list->end(), object) != list->end())
            return false;
    return true;
}

bool ConstructionTools::finishRename(const std::string& object) {
    if (!changeable(object))
        return false;
    const auto typed = askCheckedName(
        QString::fromStdU16String(questionFor(Tool::Rename, {object})), fromEngine(object));
    if (!typed)
        return false;
    const FigureSnapshot before = snapshot();
    geometry::Figure& figure = control_.modeHost().figure();
    const auto namesBefore = figure.drawItems();
    if (const auto why = figure.rename(object, *typed)) {
        message_ = QStringLiteral(u"Impossible de renommer cet objet\u00A0: %1.")
                       .arg(fromEngine(why->message));
        return false;
    }
    // The notations built on the object follow its new name ("[A'B']" becomes "[EB']"); the
    // objects keep their order, so each old name finds its new one at the same place.
    const auto namesAfter = figure.drawItems();
    std::set<std::string> renamed;
    for (const std::string& own : pupil_) {
        std::string now = own;
        for (std::size_t i = 0; i < namesBefore.size() && i < namesAfter.size(); ++i)
            if (namesBefore[i].name == own)
                now = namesAfter[i].name;
        renamed.insert(now);
    }
    renamed.erase(object);
    renamed.insert(*typed);
    pupil_ = std::move(renamed);
    prunePupilObjects();
    history_.record({before, snapshot()});
    control_.modeHost().figureChanged();
    return true;
}

bool ConstructionTools::finishDelete(const std::string& object) {
    if (!changeable(object))
        return false;
    const FigureSnapshot before = snapshot();
    geometry::Figure& figure = control_.modeHost().figure();
    if (const auto why = figure.remove(object)) {
        message_ = QStringLiteral(u"Impossible de supprimer cet objet\u00A0: %1.")
                       .arg(fromEngine(why->message));
        return false;
    }
    prunePupilObjects();
    history_.record({before, snapshot()});
    control_.modeHost().figureChanged();
    return true;
}

bool ConstructionTools::finishRestyle(Tool tool, int argument, const std::string& object) {
    if (!changeable(object))
        return false;
    const auto item = figure().item(object);
    if (!item)
        return false;
    geometry::Style style = item->style;
    if (tool == Tool::Colour) {
        style.hasColour = true;
        style.colourWord = std::string(pupilColourWord(argument));
    } else {
        style.mark = argument == 0 ? geometry::PointMark::Thick : geometry::PointMark::Thin;
    }
    return commit(attributeLine(object, style), pupil_);
}

bool ConstructionTools::commit(const std::string& lines, const std::set<std::string>& after) {
    const FigureSnapshot before = snapshot();
    geometry::Figure& figure = control_.modeHost().figure();
    if (const auto why = figure.add(lines)) {
        message_ =
            QStringLiteral(u"Construction impossible\u00A0: %1.").arg(fromEngine(why->message));
        return false;
    }
    pupil_ = after;
    history_.record({before, snapshot()});
    control_.modeHost().figureChanged();
    return true;
}

FigureSnapshot ConstructionTools::snapshot() const {
    return {figure().text(), pupil_};
}

void ConstructionTools::prunePupilObjects() {
    std::erase_if(pupil_, [&](const std::string& name) { return !figure().kindOf(name); });
}

void ConstructionTools::restore(const FigureSnapshot& target) {
    geometry::Figure& figure = control_.modeHost().figure();
    // Moves are not undone: the free points keep the places the pupil gave them.
    std::map<std::string, geometry::Vec2> places;
    for (const geometry::FreePoint& p : figure.freePoints())
        if (p.defined)
            places[p.name] = p.position;
    figure.load(target.text);
    for (const auto& [name, place] : places) {
        const auto now = figure.freePoint(name);
        if (now && now->movable &&
            (std::abs(now->position.x - place.x) > 1e-12 ||
             std::abs(now->position.y - place.y) > 1e-12))
            figure.moveFreePoint(name, place.x, place.y);
    }
    pupil_ = target.pupilObjects;
    prunePupilObjects();
    control_.modeHost().figureChanged();
}

void ConstructionTools::restoreStart() {
    if (control_.modeHost().figure().restoreMemorised())
        control_.modeHost().figureChanged();
}

bool ConstructionTools::canUndo() const {
    return history_.canUndo() && constructionOpen(figure());
}

bool ConstructionTools::canRedo() const {
    return history_.canRedo() && constructionOpen(figure());
}

bool ConstructionTools::undo() {
    if (!canUndo())
        return false;
    if (running_)
        cancel();
    const auto step = history_.undo();
    restore(step->before);
    return true;
}

bool ConstructionTools::redo() {
    if (!canRedo())
        return false;
    if (running_)
        cancel();
    const auto step = history_.redo();
    restore(step->after);
    return true;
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
    std::vector<TransformationChoice> out;
    const std::string text = figure().text();
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + at, end - at);
        const std::size_t blank = line.find(' ');
        if (blank != std::string_view::npos && blank > 0) {
            const std::string name(line.substr(0, blank));
            if (figure().kindOf(name) == geometry::ObjectKind::Transformation &&
                !accessForbidden(figure(), name) &&
                std::none_of(out.begin(), out.end(),
                             [&](const TransformationChoice& c) { return c.name == name; }))
                out.push_back({name, std::string(line.substr(blank + 1))});
        }
        at = end + 1;
    }
    return out;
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
    case QEvent::Paint:
        // A completion may close the tool in use: the pupil is not left with its request.
        if (running_ && !available(*running_->entry))
            cancel();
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
