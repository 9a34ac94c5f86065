/*
 * Turns the tree of menu entries into Qt menus and paints the icon of the button for them. Filling
 * walks the tree from a chain downwards, asks the tools which entries are available, and wires
 * each tool entry back to the tools by its chain. Enabled states are read once, while filling, so
 * a menu kept open or reused does not follow later changes.
 */
#include "figures/figure_menu.h"

#include "figures/construction_tools.h"
#include "figures/menu_tree.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace talvinor::figures {

namespace {

QString textOf(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

void addEntries(QMenu& menu, std::string_view chain, ConstructionTools& tools) {
    for (const MenuEntry* entry : menuChildren(chain)) {
        if (!tools.available(*entry))
            continue;
        // An entry without a tool is a branch: its own chain is the key under which the recursive
        // call finds its children.
        if (!entry->tool) {
            QMenu* sub = menu.addMenu(textOf(entry->label));
            addEntries(*sub, entry->chain, tools);
            continue;
        }
        QAction* action = menu.addAction(textOf(entry->label));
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
        const std::string_view target = entry->chain;
        // With the tools as context object, Qt drops the connection when they are destroyed. The
        // lambda copies just the view, so the chain's text must outlive the action.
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
    addEntries(menu, "", tools);
}

QIcon menuButtonIcon(int pixels) {
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 32 pixels the bars are 4 thick, at heights 8, 16 and 24; at 8 pixels the floor of 1.5
    // replaces 1.
    const double bar = std::max(1.5, pixels / 8.0);
    painter.setPen(QPen(QColor(64, 0, 0), bar, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 3; ++i) {
        const double y = pixels * i / 4.0;
        painter.drawLine(QPointF(pixels * 0.2, y), QPointF(pixels * 0.8, y));
    }
    return QIcon(pixmap);
}

} // namespace talvinor::figures
