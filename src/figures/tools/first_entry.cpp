// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/first_entry.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace talvinor::figures {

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

} // namespace talvinor::figures
