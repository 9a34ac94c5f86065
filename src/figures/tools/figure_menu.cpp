// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/figure_menu.h"

#include "figures/tools/construction_tools.h"
#include "figures/tools/menu_tree.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <vector>

namespace talvinor::figures {

namespace {

QString textOf(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

std::vector<const MenuEntry*> shownChildren(std::string_view chain, ConstructionTools& tools) {
    std::vector<const MenuEntry*> out;
    for (const MenuEntry* entry : menuChildren(chain))
        if (tools.available(*entry))
            out.push_back(entry);
    return out;
}

// A branch left with one entry is not opened for nothing: the entry takes its place, its
// label completing the branch's when it reads as its continuation ("Segment" and "défini
// par ses deux extrémités").
const MenuEntry* collapsed(const MenuEntry* entry, ConstructionTools& tools, QString& label) {
    label = textOf(entry->label);
    while (!entry->tool) {
        const auto children = shownChildren(entry->chain, tools);
        if (children.size() != 1)
            break;
        entry = children.front();
        const QString next = textOf(entry->label);
        label = next.front().isLower() ? label + QLatin1Char(' ') + next : next;
    }
    return entry;
}

void addEntries(QMenu& menu, std::string_view chain, ConstructionTools& tools) {
    for (const MenuEntry* shown : shownChildren(chain, tools)) {
        QString label;
        const MenuEntry* entry = collapsed(shown, tools, label);
        if (!entry->tool) {
            QMenu* sub = menu.addMenu(label);
            addEntries(*sub, entry->chain, tools);
            continue;
        }
        QAction* action = menu.addAction(label);
        if (!entry->shortcut.empty()) {
            // Shown in the menu only; the keys themselves are read by the tools.
            action->setShortcut(QKeySequence(QString::fromLatin1(
                entry->shortcut.data(), static_cast<qsizetype>(entry->shortcut.size()))));
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        if (entry->tool == Tool::Undo)
            action->setEnabled(tools.canUndo());
        if (entry->tool == Tool::Redo)
            action->setEnabled(tools.canRedo());
        if (entry->tool == Tool::Print || entry->tool == Tool::ExportPdf)
            action->setEnabled(tools.canMakePage());
        const std::string_view target = entry->chain;
        QObject::connect(action, &QAction::triggered, &tools,
                         [&tools, target] { tools.trigger(target); });
    }
}

} // namespace

void fillFigureMenu(QMenu& menu, ConstructionTools& tools) {
    const auto menus = menuChildren("");
    int shown = 0;
    for (const MenuEntry* m : menus)
        shown += tools.available(*m) ? 1 : 0;
    if (shown == 1) {
        addEntries(menu, menus.front()->chain, tools);
        return;
    }
    // The menus themselves always show as menus.
    for (const MenuEntry* m : shownChildren("", tools))
        addEntries(*menu.addMenu(textOf(m->label)), m->chain, tools);
}

namespace {

// Showing a popup clears its active entry, and making an entry active by hand would open its
// submenu at once: once the menu is on screen it gets the Down key the pupil would press.
class FirstEntryHighlighter : public QObject {
public:
    explicit FirstEntryHighlighter(QMenu& menu) : QObject(&menu), menu_(menu) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QTimer::singleShot(0, this, [this] {
                if (menu_.activeAction() || !menu_.isVisible())
                    return;
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QCoreApplication::sendEvent(&menu_, &down);
            });
        }
        return false;
    }

private:
    QMenu& menu_;
};

} // namespace

void highlightFirstEntryWhenShown(QMenu& menu) {
    menu.installEventFilter(new FirstEntryHighlighter(menu));
}

QIcon menuButtonIcon(int pixels) {
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double bar = std::max(1.5, pixels / 8.0);
    painter.setPen(QPen(QColor(64, 0, 0), bar, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 3; ++i) {
        const double y = pixels * i / 4.0;
        painter.drawLine(QPointF(pixels * 0.2, y), QPointF(pixels * 0.8, y));
    }
    return QIcon(pixmap);
}

} // namespace talvinor::figures
