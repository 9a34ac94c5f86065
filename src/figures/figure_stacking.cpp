// SPDX-License-Identifier: GPL-3.0-or-later
// Visible and ZOrder, the container members that stack a window's figures on one rectangle.
#include "figures/figure_control.h"

namespace talvinor::figures {

void FigureControl::setVisible(bool visible) {
    visible_ = visible;
    restack();
}

void FigureControl::ZOrder() {
    raise();
    restack();
}

void FigureControl::restack() {
    QWidget* parent = parentWidget();
    if (!parent) {
        QWidget::setVisible(visible_);
        return;
    }
    // Children run from the back to the front.
    const QObjectList& stack = parent->children();
    bool covered = false;
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        auto* figure = qobject_cast<FigureControl*>(*it);
        if (!figure)
            continue;
        const bool onScreen = figure->visible_ && !covered;
        covered = covered || onScreen;
        // Hidden on purpose, so that showing the window does not show it.
        if (figure->isHidden() == onScreen ||
            !figure->testAttribute(Qt::WA_WState_ExplicitShowHide))
            figure->QWidget::setVisible(onScreen);
    }
}

} // namespace talvinor::figures
