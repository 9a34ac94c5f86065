// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/figure_menu.h"

#include "figures/interaction/interaction_mode.h"
#include "figures/tools/construction_picker.h"
#include "figures/tools/figure_output.h"
#include "figures/tools/first_entry.h"
#include "figures/tools/menu_commands.h"
#include "figures/tools/pupil_history.h"
#include "figures/tools/tool_runner.h"
#include "platform/focus_ring.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QToolButton>
#include <algorithm>
#include <vector>

namespace talvinor::figures {

namespace {

// The three bars drawn on the corner button. Every figure's button shows the same bars: they are
// drawn once for each size.
QIcon menuButtonIcon(int pixels) {
    const QString key = QStringLiteral("talvinor-menu-bars-%1").arg(pixels);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return QIcon(pixmap);
    pixmap = QPixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The thickness follows the size but never drops below 1.5 pixels. At 16 pixels the bars are 2
    // thick and lie at y = 4, 8 and 12.
    const double bar = std::max(1.5, pixels / 8.0);
    painter.setPen(QPen(QColor(64, 0, 0), bar, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 3; ++i) {
        const double y = pixels * i / 4.0;
        painter.drawLine(QPointF(pixels * 0.2, y), QPointF(pixels * 0.8, y));
    }
    // The painter must release the pixmap before the cache and the icon take their copies of it.
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return QIcon(pixmap);
}

QString textOf(std::u16string_view s) {
    // The length is passed because a string view need not end with a null character.
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// Unavailable entries are left out here, whereas entries that are available but not usable stay in
// the menu, greyed by addEntries.
std::vector<const MenuEntry*> shownChildren(std::string_view chain, const FigureMenu& menu) {
    std::vector<const MenuEntry*> out;
    for (const MenuEntry* entry : menuChildren(chain))
        if (menu.available(*entry))
            out.push_back(entry);
    return out;
}

// A branch left with one entry is not opened for nothing: the entry takes its place, its
// label completing the branch's when it reads as its continuation ("Segment" and "défini
// par ses deux extrémités").
const MenuEntry* collapsed(const MenuEntry* entry, const FigureMenu& menu, QString& label) {
    label = textOf(entry->label);
    while (entry->branch()) {
        const auto children = shownChildren(entry->chain, menu);
        // Several children stop the descent, and so does none at all, in which case the branch
        // itself is returned.
        if (children.size() != 1)
            break;
        entry = children.front();
        const QString next = textOf(entry->label);
        // Reads the first character, so labels must not be empty. A label starting with a capital
        // replaces the text gathered so far instead of extending it.
        label = next.front().isLower() ? label + QLatin1Char(' ') + next : next;
    }
    return entry;
}

// Walks the tree recursively. The branch test is made on the collapsed entry, so a chain of
// single-entry branches ends as one action or as one submenu.
void addEntries(QMenu& qmenu, std::string_view chain, FigureMenu& menu) {
    for (const MenuEntry* shown : shownChildren(chain, menu)) {
        QString label;
        const MenuEntry* entry = collapsed(shown, menu, label);
        if (entry->branch()) {
            addEntries(*qmenu.addMenu(label), entry->chain, menu);
            continue;
        }
        QAction* action = qmenu.addAction(label);
        if (!entry->shortcut.empty()) {
            // Shown in the menu only; the keys themselves are read by the figure's menu.
            action->setShortcut(QKeySequence(QString::fromLatin1(
                entry->shortcut.data(), static_cast<qsizetype>(entry->shortcut.size()))));
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        action->setEnabled(menu.usable(*entry));
        // The action keeps the chain rather than the entry, and trigger looks it up and checks its
        // availability again when the pupil chooses it.
        const std::string_view target = entry->chain;
        QObject::connect(action, &QAction::triggered, &menu,
                         [&menu, target] { menu.trigger(target); });
    }
}

} // namespace

FigureMenu::FigureMenu(ModeHost& host, ToolRunner& runner, PupilHistory& history,
                       FigureOutput& output)
    : QObject(&host.widget()), host_(host), control_(host.widget()), runner_(runner),
      history_(history), output_(output) {
    // The filter sees the control's events before the control does; the button, the menu and the
    // shortcuts all depend on it.
    control_.installEventFilter(this);
}

QToolButton& FigureMenu::cornerButton() {
    // Made when the figure is first shown: a window holds many figures and shows one.
    if (!button_)
        makeButton();
    return *button_;
}

void FigureMenu::makeButton() {
    button_ = new QToolButton(&control_);
    button_->setToolTip(QStringLiteral(u"Ouvrir le menu de la figure"));
    button_->setAccessibleName(QStringLiteral(u"Menu de la figure"));
    // Reached by Tab after the figure's points; a click leaves the keyboard where it was.
    button_->setFocusPolicy(Qt::TabFocus);
    platform::addFocusRing(*button_);
    button_->setAutoRaise(false);
    button_->setCursor(Qt::ArrowCursor);
    // Focus tells how the button was used: a click does not give it focus, so a focused button was
    // normally reached by keyboard and the menu opens with its first entry highlighted.
    connect(button_, &QToolButton::clicked, this, [this] {
        open(button_->mapToGlobal(QPoint(0, button_->height())), button_->hasFocus());
    });
    button_->show();
    // No layout manages the button, so it is placed once here and again at each resize of the
    // control.
    placeButton();
    button_->installEventFilter(this);
}

FigureMenu::~FigureMenu() = default;

bool FigureMenu::available(const MenuEntry& entry) const {
    return entryAvailable(entry, host_.figure());
}

bool FigureMenu::usable(const MenuEntry& entry) const {
    // An entry without a command, a branch or a construction tool, counts as usable; only commands
    // can be greyed.
    return !entry.command || commandUsable(*entry.command, {history_, output_});
}

bool FigureMenu::trigger(std::string_view chain) {
    const MenuEntry* entry = menuEntry(chain);
    return entry && run(*entry);
}

// Returns false for a branch or an unavailable entry, before touching the runner, so its message
// stays. A command returns its own result, while starting a tool returns true.
bool FigureMenu::run(const MenuEntry& entry) {
    if (entry.branch() || !available(entry))
        return false;
    runner_.clearMessage();
    if (entry.command)
        return runCommand(*entry.command, {history_, output_});
    runner_.start(entry);
    return true;
}

void FigureMenu::fill(QMenu& menu) {
    const auto menus = menuChildren("");
    const auto shown = shownChildren("", *this);
    if (shown.size() == 1) {
        addEntries(menu, menus.front()->chain, *this);
        return;
    }
    // The menus themselves always show as menus.
    for (const MenuEntry* m : shown)
        addEntries(*menu.addMenu(textOf(m->label)), m->chain, *this);
}

void FigureMenu::open(QPoint globalPosition, bool fromKeyboard) {
    // The menu is rebuilt at each opening, so it reflects the figure and the history of that
    // moment. exec returns once the menu is closed, and the local object then goes away with its
    // submenus.
    QMenu menu(&control_);
    fill(menu);
    if (fromKeyboard)
        highlightFirstEntryWhenShown(menu);
    menu.exec(globalPosition);
}

// Prefers the runner's keyboard candidate, then the selected point, but the latter only when no
// tool is in use. The object must be defined and the centre of its outline must lie within the
// control; otherwise the menu opens under the corner button.
QPoint FigureMenu::keyboardPlace() {
    const ViewMapping& view = host_.viewMapping();
    std::optional<std::string> on = runner_.keyboardCandidate();
    if (!on && !runner_.constructing())
        on = host_.selectedPoint();
    if (on) {
        if (const auto item = host_.figure().item(*on); item && item->defined) {
            const QRectF box =
                objectOutline(*item, view, QSizeF(control_.size()), 1.0).boundingRect();
            if (control_.rect().contains(box.center().toPoint()))
                return control_.mapToGlobal(box.center().toPoint());
        }
    }
    QToolButton& button = cornerButton();
    return button.mapToGlobal(QPoint(0, button.height()));
}

bool FigureMenu::keyOfTheButton(QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // Repeats are ignored so that holding Enter down does not click again and again; an unhandled
    // key goes on to the button.
    if (!enter || event.isAutoRepeat())
        return false;
    cornerButton().click();
    return true;
}

void FigureMenu::placeButton() {
    // A resize can arrive before the first show, when there is no button yet.
    if (!button_)
        return;
    // The side is a twelfth of the height, kept between 14 and 26: a height of 240 gives 20, with
    // an icon of 16, and a height of 120 gives 14. In a very narrow control, x stops at 0.
    const int side = std::clamp(control_.height() / 12, 14, 26);
    button_->setIconSize(QSize(side - 4, side - 4));
    button_->setIcon(menuButtonIcon(side - 4));
    button_->setGeometry(std::max(0, control_.width() - side - 2), 2, side, side);
    button_->raise();
}

bool FigureMenu::keyPressed(QKeyEvent& event) {
    const bool shiftF10 = event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier;
    if (event.key() == Qt::Key_Menu || shiftF10) {
        open(keyboardPlace(), true);
        return true;
    }
    // The keypad flag is dropped so that it cannot spoil the exact comparisons below. These
    // matter: Ctrl+Z undoes, Ctrl+Shift+Z redoes, and Z with other modifiers is left to the
    // control.
    const auto mods = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_C && mods == Qt::ControlModifier) {
        output_.copyImage();
        return true;
    }
    if (event.key() != Qt::Key_Z)
        return false;
    if (mods == Qt::ControlModifier) {
        history_.undo();
        return true;
    }
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        history_.redo();
        return true;
    }
    return false;
}

// Returning true stops the event, false lets it reach its target. Keys on the button are handled
// first, since they must not go through the control's shortcuts.
bool FigureMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == button_ && event->type() == QEvent::KeyPress)
        return keyOfTheButton(*static_cast<QKeyEvent*>(event));
    if (watched != &control_)
        return false;
    switch (event->type()) {
    // Creates the button at the first show; later shows find it already made.
    case QEvent::Show:
        cornerButton();
        return false;
    case QEvent::Resize:
        placeButton();
        return false;
    case QEvent::ContextMenu: {
        auto* e = static_cast<QContextMenuEvent*>(event);
        if (e->reason() == QContextMenuEvent::Keyboard)
            open(keyboardPlace(), true);
        else
            open(e->globalPos());
        return true;
    }
    case QEvent::MouseButtonPress:
        // The runner is told of the press, but the event still goes on to the control, which needs
        // it to act on the figure.
        runner_.pupilActed();
        return false;
    case QEvent::KeyPress:
        // The runner is told of every key that reaches the control, before the shortcuts are tried
        // and whether or not one matches.
        runner_.pupilActed();
        return keyPressed(*static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

} // namespace talvinor::figures
