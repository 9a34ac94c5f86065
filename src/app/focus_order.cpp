// SPDX-License-Identifier: GPL-3.0-or-later
// Where Tab and Shift+Tab take the keyboard: round the palette, the figure shown, the test button
// and the window's own buttons, and back to the palette. PictTab, the focus holder, stands just
// before the palette without being a stop of its own.
#include "app/form1.h"
#include "figures/tools/construction_tools.h"

#include <QApplication>
#include <algorithm>
#include <vector>

namespace talvinor {

namespace {

// A stop of the round: a control, or a group of controls (the palette) entered at one of them.
struct Stop {
    QWidget* area;
    QWidget* entry;
};

bool usable(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled();
}

// The last control inside the area that Tab reaches, when it holds any (the figure's menu
// button comes after the figure's points).
QWidget* lastInside(QWidget& area) {
    QWidget* last = nullptr;
    for (QWidget* child : area.findChildren<QWidget*>()) {
        if (usable(child) && (child->focusPolicy() & Qt::TabFocus))
            last = child;
    }
    return last;
}

} // namespace

bool Form1::focusNextPrevChild(bool next) {
    figures::FigureControl& figure = Figure(ExoAffiche);
    std::vector<Stop> stops{{Frame1, &LblNumAct(NumExo - 1)}, {&figure, &figure}};
    if (usable(CmdTest))
        stops.push_back({CmdTest, CmdTest});
    // While a tool waits for its objects no key may reach the window's buttons.
    if (!figure.tools().constructing()) {
        for (QWidget* button :
             {static_cast<QWidget*>(CommandRéduire), static_cast<QWidget*>(CommandAgrandir),
              static_cast<QWidget*>(CommandFin)})
            stops.push_back({button, button});
    }

    QWidget* now = QApplication::focusWidget();
    const auto at = std::find_if(stops.begin(), stops.end(), [&](const Stop& stop) {
        return now && (stop.area == now || stop.area->isAncestorOf(now));
    });
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;

    // Inside the figure its menu button comes last: Tab from the figure goes there, Shift+Tab
    // from there comes back to the figure.
    if (at != stops.end() && at->area == &figure) {
        QWidget* button = lastInside(figure);
        if (next && now == &figure && button) {
            button->setFocus(reason);
            return true;
        }
        if (!next && button && now == button) {
            figure.setFocus(reason);
            return true;
        }
    }

    // From PictTab, or from nowhere, Tab reaches the palette first and Shift+Tab the last stop.
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t index = next ? 0 : n - 1;
    if (at != stops.end())
        index = ((at - stops.begin()) + (next ? 1 : n - 1)) % n;
    const Stop& to = stops[static_cast<std::size_t>(index)];
    QWidget* target = to.entry;
    if (!next && to.area == &figure) {
        if (QWidget* button = lastInside(figure))
            target = button;
    }
    target->setFocus(reason);
    return true;
}

} // namespace talvinor
