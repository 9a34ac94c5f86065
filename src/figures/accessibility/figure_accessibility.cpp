// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/accessibility/figure_accessibility.h"

#include "figures/accessibility/accessible_figure.h"
#include "figures/accessibility/object_description.h"
#include "figures/accessibility/spoken_words.h"
#include "figures/interaction/normal_mode.h"
#include "figures/interaction/point_picker.h"
#include "figures/tools/construction_tools.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace talvinor::figures {

namespace {

// Keeps assistive technology told about one figure: which objects it has, where the keyboard is,
// and what moves and tools have done. Callers and signals mostly set flags or start a timer;
// announceSoon() then gathers them into one announce() from the event loop, which joins the
// waiting messages into an echo that takes the focus, or else tells the newly highlighted object.
// objects() is the shared cache behind this, rebuilt when the figure or its view has changed. A
// movesEnd() needs its movesBegin() before it, which records the places and texts that the
// messages are compared with.
std::vector<std::string> keysOf(const FigureObjects& objects) {
    std::vector<std::string> keys;
    for (const FigureObject& object : objects.objects)
        keys.push_back(object.key);
    return keys;
}

// A screen reader follows a few changes a second; the moves of a drag come far quicker.
constexpr int objectsEveryMs = 150;
// The points rest once no step came for that long.
constexpr int restAfterMs = 600;
// The figures hold a point on what it snaps to within this distance.
constexpr double snapping = 0.04;

const QString figureKeys = QStringLiteral(
    u"Tab\u00A0: point suivant, flèches\u00A0: le déplacer (Maj\u00A0: plus finement), "
    u"O\u00A0: objet suivant (Maj+O\u00A0: précédent), D\u00A0: décrire l'objet, "
    u"R\u00A0: position de départ, touche Menu ou Maj+F10\u00A0: menu de la figure");

// What the keys do while a tool waits for that kind of object.
QString toolKeys(std::optional<PickKind> kind) {
    if (kind == PickKind::Transformation)
        return QStringLiteral(
            u"flèches\u00A0: transformation suivante, Entrée\u00A0: la choisir, Échap\u00A0: "
            u"quitter l'outil");
    return QStringLiteral(
        u"Tab\u00A0: objet suivant, Entrée\u00A0: le choisir, D\u00A0: le décrire, "
        u"Échap\u00A0: quitter l'outil");
}

// A tool's request as the keyboard answers it: « Choisis le premier point » where the pointer
// would « Clique sur le premier point ».
QString spokenRequest(const QString& hint) {
    const QString click = QStringLiteral("Clique sur ");
    return hint.startsWith(click) ? QStringLiteral("Choisis ") + hint.mid(click.size()) : hint;
}

// Keypad and Shift are let through, so callers that care about Shift test it themselves; with
// Ctrl, Alt or Meta the key is not plain.
bool plainKey(const QKeyEvent& key, Qt::Key which) {
    const auto mods = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return key.key() == which && mods == Qt::NoModifier;
}

} // namespace

// Being a child of the control ties this object's life to it and lets the accessibility factory
// find it. The event filter and the signals are connected whether or not accessibility is active;
// listening_ decides whether anything is announced.
FigureAccessibility::FigureAccessibility(ModeHost& host, ConstructionTools& tools)
    : QObject(&host.widget()), host_(host), control_(host.widget()), tools_(tools),
      listening_(QAccessible::isActive()), objectsTimer_(new QTimer(this)),
      restTimer_(new QTimer(this)) {
    registerAccessibleFigures();
    QAccessible::installActivationObserver(this);
    control_.installEventFilter(this);
    connect(&tools_.runner(), &ToolRunner::highlightChanged, this,
            &FigureAccessibility::highlightChanged);
    // The ending is noted here and put into words by toolMessage(), which may have to wait for the
    // keyboard to come back.
    connect(&tools_.runner(), &ToolRunner::toolEnded, this, [this] {
        if (!listening_)
            return;
        toolEnded_ = true;
        announceSoon();
    });
    objectsTimer_->setSingleShot(true);
    objectsTimer_->setInterval(objectsEveryMs);
    connect(objectsTimer_, &QTimer::timeout, this, [this] {
        std::vector<std::string> keys = keysOf(objects());
        // Moves that leave the keys and their order alone send no reorder event.
        if (keys != toldKeys_) {
            toldKeys_ = std::move(keys);
            QAccessibleEvent reordered(&control_, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&reordered);
        }
        announceSoon();
    });
    restTimer_->setSingleShot(true);
    restTimer_->setInterval(restAfterMs);
    connect(restTimer_, &QTimer::timeout, this, [this] {
        restDue_ = true;
        announceSoon();
    });
}

FigureAccessibility::~FigureAccessibility() {
    QAccessible::removeActivationObserver(this);
    for (const auto& [key, id] : interfaces_)
        QAccessible::deleteAccessibleInterface(id);
    if (echo_ != 0)
        QAccessible::deleteAccessibleInterface(echo_);
}

void FigureAccessibility::setCurrent(bool current) {
    if (current == current_)
        return;
    // Kept even when nobody listens, so that a reader started later finds the right state.
    current_ = current;
    if (!listening_)
        return;
    QAccessibleEvent shown(&control_, current ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&shown);
}

// Rebuilds the list when the figure's revision, the control's size, or the view's scale or origin
// differs from the last build. References and pointers into it hold until the next rebuild; a key
// is what may be kept.
const FigureObjects& FigureAccessibility::objects() {
    const ViewMapping& view = host_.viewMapping();
    const std::uint64_t revision = host_.figure().revision();
    const QPointF origin(view.originX, view.originY);
    if (seenRevision_ != revision || seenSize_ != control_.size() || seenScale_ != view.scale ||
        seenOrigin_ != origin) {
        objects_ = figureObjects(host_.figure(), host_.drawItems(), view, QSizeF(control_.size()),
                                 host_.sceneMetrics());
        seenRevision_ = revision;
        seenSize_ = control_.size();
        seenScale_ = view.scale;
        seenOrigin_ = origin;
        dropVanished();
    }
    return objects_;
}

// A running tool's candidate comes first, with no fallback; otherwise the object reached with O
// or, when there is none or it has vanished, the selected point.
const FigureObject* FigureAccessibility::highlighted() {
    const FigureObjects& all = objects();
    if (tools_.constructing()) {
        const auto candidate = tools_.runner().keyboardCandidate();
        return candidate ? all.find(*candidate) : nullptr;
    }
    if (reviewed_) {
        if (const FigureObject* object = all.find(*reviewed_))
            return object;
    }
    const auto point = host_.selectedPoint();
    return point ? all.find(*point) : nullptr;
}

QString FigureAccessibility::description() const {
    if (tools_.constructing())
        return spokenRequest(tools_.runner().hint()) + QStringLiteral(" (") +
               toolKeys(tools_.runner().currentKind()) + u')';
    if (!tools_.runner().message().isEmpty())
        return tools_.runner().message() + u' ' + figureKeys;
    return figureKeys;
}

// The interface stays registered after the focus has left it; echoFocused_ is what makes it a
// child of the figure.
QAccessibleInterface* FigureAccessibility::echo() const {
    return echo_ != 0 && echoFocused_ ? QAccessible::accessibleInterface(echo_) : nullptr;
}

// Half an arrow step of 0.1 gives 0.05; a step of 0.05 would give 0.025, so 0.04 is kept.
double FigureAccessibility::tolerance() {
    return std::max(snapping, NormalMode::arrowStepLength(host_.viewMapping(), false) / 2);
}

// Makes the interface at the first request and returns the same one for that key until
// dropVanished() deletes it, which keeps addresses comparable.
QAccessibleInterface* FigureAccessibility::objectInterface(const std::string& key) {
    const auto known = interfaces_.find(key);
    if (known != interfaces_.end())
        return QAccessible::accessibleInterface(known->second);
    auto* made = new AccessibleFigureObject(*this, key);
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(made);
    interfaces_.emplace(key, id);
    return made;
}

void FigureAccessibility::dropVanished() {
    for (auto it = interfaces_.begin(); it != interfaces_.end();) {
        if (objects_.find(it->first) == nullptr) {
            QAccessible::deleteAccessibleInterface(it->second);
            it = interfaces_.erase(it);
        } else {
            ++it;
        }
    }
}

void FigureAccessibility::objectsChanged() {
    // A drag changes the figure at every move of the pointer: what changed is looked at once it
    // is over, and the other changes once those of a moment are.
    const bool dragging = move_ && move_->kind == PupilMove::Kind::Drag;
    // A running timer is not restarted: a steady stream of changes is still reported about every
    // 150 ms instead of being put off until it stops.
    if (listening_ && !dragging && !objectsTimer_->isActive())
        objectsTimer_->start();
}

void FigureAccessibility::highlightChanged() {
    // A highlight change not caused by review() ends the review, so the selected point counts
    // again in highlighted().
    if (!reviewing_)
        reviewed_.reset();
    if (!listening_)
        return;
    announceSoon();
}

std::map<std::string, QString> FigureAccessibility::texts() {
    std::map<std::string, QString> out;
    for (const FigureObject& object : objects().objects) {
        if (object.text)
            out.emplace(object.key, object.name);
    }
    return out;
}

void FigureAccessibility::movesBegin(const PupilMove& move) {
    if (!listening_)
        return;
    reviewed_.reset();
    // Taken once per run: after three arrow steps the texts are compared with those before the
    // first. restMessage() clears it.
    if (!textsBefore_)
        textsBefore_ = texts();
    restTimer_->stop();
    move_ = move;
    // The place is taken anew for each step, unlike the texts; a move without a point leaves it
    // unset.
    before_.reset();
    if (!move.point.empty())
        before_ = placeOf(host_.figure(), host_.drawItems(), objects(), move.point, tolerance());
}

void FigureAccessibility::movesEnd() {
    if (!listening_ || !move_)
        return;
    stepDone_ = true;
    // objectsChanged() starts no timer during a drag, so the check is made up for here.
    if (move_->kind == PupilMove::Kind::Drag)
        objectsTimer_->start();
    // A drag or R ends its run of moves; the arrows' run ends once they rest.
    if (move_->kind == PupilMove::Kind::Arrow)
        restTimer_->start();
    else
        restDue_ = true;
    announceSoon();
}

QString FigureAccessibility::stepMessage() {
    if (!std::exchange(stepDone_, false) || !move_)
        return {};
    const PupilMove move = *std::exchange(move_, std::nullopt);
    if (move.kind == PupilMove::Kind::Restore)
        return toldStep_ = QStringLiteral(u"Points remis à leur place de départ");
    const auto now = placeOf(host_.figure(), host_.drawItems(), objects(), move.point, tolerance());
    if (!before_ || !now)
        return {};
    return toldStep_ =
               stepWords(*before_, *now, move.kind == PupilMove::Kind::Arrow && fine_, tolerance());
}

QString FigureAccessibility::restMessage() {
    if (!std::exchange(restDue_, false) || !textsBefore_)
        return {};
    const std::map<std::string, QString> before = *std::exchange(textsBefore_, std::nullopt);
    QStringList changed;
    // New texts and changed ones are told in their present wording; a text that has disappeared is
    // not mentioned.
    for (const auto& [key, words] : texts()) {
        const auto was = before.find(key);
        if (was == before.end() || was->second != words)
            changed << words;
    }
    return changed.join(QStringLiteral(". "));
}

// An ended tool is told first: a quit tool with its reason, else what was built, else the runner's
// message, else that nothing was built or that it is done. A running tool's request is told once
// for each number of picks.
QString FigureAccessibility::toolMessage() {
    if (std::exchange(toolEnded_, false)) {
        toldToolStep_.reset();
        const ToolRunner::Ending& end = tools_.runner().ending();
        const QString& why = tools_.runner().message();
        if (end.quit)
            return why.isEmpty() ? QStringLiteral(u"Outil quitté, rien n'est construit") : why;
        QStringList built;
        for (const std::string& key : end.built) {
            if (const FigureObject* object = objects().find(key))
                built << figures::built(object->name);
        }
        if (!built.isEmpty())
            return built.join(QStringLiteral(", "));
        if (!why.isEmpty())
            return why;
        if (end.construction || !end.changed)
            return QStringLiteral(u"Rien n'est construit");
        return QStringLiteral(u"C'est fait");
    }
    if (!tools_.constructing()) {
        toldToolStep_.reset();
        return {};
    }
    const std::size_t step = tools_.runner().picks().size();
    // The transformations' list reads its own entries.
    if (toldToolStep_ == step || tools_.runner().currentKind() == PickKind::Transformation)
        return {};
    toldToolStep_ = step;
    return description();
}

void FigureAccessibility::announceSoon() {
    // A key may change the figure several times; what it ends with is told once, after the
    // window's own notice that the figure took the focus.
    if (announcing_)
        return;
    announcing_ = true;
    // A zero timer fires once control is back in the event loop; with this as its context it is
    // dropped if the object dies first.
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so that a change made during announce() can ask for another round.
        announcing_ = false;
        announce();
    });
}

void FigureAccessibility::announce() {
    const QString now = description();
    if (now != toldDescription_) {
        toldDescription_ = now;
        QAccessibleEvent described(&control_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    // What a tool did waits for the figure to have the keyboard back (after the name dialog);
    // what the moves and keys of a figure left meanwhile say is no news any more.
    const bool keyboardHere = control_.hasFocus();
    QStringList messages;
    // Listed in the order they are said. Without the keyboard toolMessage() is not called and
    // toolEnded_ waits, while stepMessage() still uses up its flag, as restMessage() does below.
    for (const QString& m : {std::exchange(said_, QString()),
                             keyboardHere ? toolMessage() : QString(), stepMessage()}) {
        if (!m.isEmpty())
            messages << m;
    }
    if (const QString rest = restMessage(); !rest.isEmpty()) {
        // The last step may still be being said: it is said again before what the rest changed.
        if (messages.isEmpty() && !toldStep_.isEmpty())
            messages << toldStep_;
        messages << rest;
    }
    if (!keyboardHere) {
        toldFocus_.reset();
        echoFocused_ = false;
        return;
    }
    const FigureObject* on = highlighted();
    const std::string where = on ? on->key : std::string();
    if (!messages.isEmpty()) {
        // Noted although no focus event names it, so that the object is not announced again after
        // the message.
        toldFocus_ = where;
        sayNow(messages.join(QStringLiteral(". ")));
        return;
    }
    // toldFocus_ has three states: unset when the keyboard has just come in, empty for the figure
    // itself, or an object's key.
    if (toldFocus_ == where)
        return;
    // The figure's own focus is told by Qt when it comes in.
    const bool figureItself = where.empty();
    const bool cameIn = !toldFocus_;
    toldFocus_ = where;
    echoFocused_ = false;
    if (figureItself && cameIn)
        return;
    QAccessibleEvent focused(figureItself ? QAccessible::queryAccessibleInterface(&control_)
                                          : objectInterface(where),
                             QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

// The new echo is stored and marked focused before the event goes out, since its state is read
// through echo(). The old one is deleted last, once the focus has moved on.
void FigureAccessibility::sayNow(const QString& message) {
    auto* made = new AccessibleEcho(*this, message);
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(made);
    const QAccessible::Id old = std::exchange(echo_, id);
    echoFocused_ = true;
    QAccessibleEvent focused(made, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
    // A fresh object for each message: a reader that kept the old one's name cannot repeat it.
    if (old != 0)
        QAccessible::deleteAccessibleInterface(old);
}

void FigureAccessibility::review(bool forward) {
    const auto& all = objects().objects;
    if (all.empty())
        return;
    const FigureObject* on = highlighted();
    const auto at = on ? std::find_if(all.begin(), all.end(),
                                      [&](const FigureObject& o) { return o.key == on->key; })
                       : all.end();
    const auto n = static_cast<std::ptrdiff_t>(all.size());
    std::ptrdiff_t index = forward ? 0 : n - 1;
    // With 5 objects, forward from the last gives (4 + 1) % 5 = 0 and back from the first (0 + 4)
    // % 5 = 4; adding n - 1 avoids a negative remainder.
    if (at != all.end())
        index = ((at - all.begin()) + (forward ? 1 : n - 1)) % n;
    const FigureObject& next = all[static_cast<std::size_t>(index)];
    // Copied, because next refers into a list that objects() may rebuild once the host has been
    // called.
    const std::string key = next.key;
    // A movable point reached this way is also the one the arrows move.
    reviewing_ = true;
    if (next.movable) {
        for (const geometry::FreePoint& point : movablePoints(host_.figure(), host_.drawItems())) {
            if (objects().find(point.name) == &next) {
                host_.selectPoint(point.name);
                host_.lookChanged();
                break;
            }
        }
    }
    reviewed_ = key;
    reviewing_ = false;
    announceSoon();
}

// True means the key is used up here and does not reach the control. Arrows are passed on, with
// Shift noted for the wording of the step.
bool FigureAccessibility::keyPressed(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        fine_ = key.modifiers().testFlag(Qt::ShiftModifier);
        return false;
    default:
        break;
    }
    if (plainKey(key, Qt::Key_O) && !tools_.constructing()) {
        review(!key.modifiers().testFlag(Qt::ShiftModifier));
        return true;
    }
    if (plainKey(key, Qt::Key_D) && !key.modifiers().testFlag(Qt::ShiftModifier)) {
        const FigureObject* on = highlighted();
        // Without an object under the keyboard the whole figure is described. announce() puts this
        // text before the other messages.
        said_ =
            on ? describe(*on, objects(), host_.drawItems(), tolerance()) : describeAll(objects());
        announceSoon();
        return true;
    }
    return false;
}

bool FigureAccessibility::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &control_ || !listening_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Unset, so that announce() takes the focus as having just come in, even on the same
        // object.
        toldFocus_.reset();
        announceSoon();
        return false;
    case QEvent::FocusOut:
        toldFocus_.reset();
        // Hides the echo from childCount() and focusChild(), as the keyboard is no longer on it.
        echoFocused_ = false;
        return false;
    case QEvent::KeyPress:
        return keyPressed(*static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

} // namespace talvinor::figures
