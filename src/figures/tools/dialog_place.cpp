// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/dialog_place.h"

#include <algorithm>
#include <limits>

namespace talvinor::figures {

namespace {

// Chooses where a dialog opens relative to the figure. dialogPlace tries four places beside the
// figure, then four corners inside it, passing each through keptOnScreen before judging it;
// hiddenArea ranks the corners.
constexpr int gap = 8;

long long hiddenArea(QRect rect, const std::vector<QRect>& keepClear) {
    long long area = 0;
    for (const QRect& clear : keepClear) {
        const QRect both = rect.intersected(clear);
        if (!both.isEmpty())
            area += static_cast<long long>(both.width()) * both.height();
    }
    return area;
}

} // namespace

QRect keptOnScreen(QRect rect, QRect screen) {
    if (rect.right() > screen.right())
        rect.moveRight(screen.right());
    // Right and bottom are corrected before left and top, so the latter win when the rectangle is
    // too large. On a screen from x = 0 to 99, a width of 150 is first moved to x = -50, then back
    // to 0.
    if (rect.bottom() > screen.bottom())
        rect.moveBottom(screen.bottom());
    if (rect.left() < screen.left())
        rect.moveLeft(screen.left());
    if (rect.top() < screen.top())
        rect.moveTop(screen.top());
    return rect;
}

QPoint dialogPlace(QSize dialog, QRect screen, QRect figure, const std::vector<QRect>& keepClear) {
    const int w = dialog.width();
    const int h = dialog.height();
    // QRect::right() is the last column inside, hence the + 1: a figure ending at column 299 puts
    // the dialog at 308, leaving eight free columns.
    const QPoint beside[] = {
        {figure.right() + 1 + gap, figure.top()},
        {figure.left() - gap - w, figure.top()},
        {figure.left(), figure.bottom() + 1 + gap},
        {figure.left(), figure.top() - gap - h},
    };
    for (const QPoint at : beside) {
        const QRect rect = keptOnScreen(QRect(at, dialog), screen);
        if (!rect.intersects(figure))
            return rect.topLeft();
    }
    const QPoint corners[] = {
        {figure.right() - gap - w + 1, figure.top() + gap},
        {figure.left() + gap, figure.top() + gap},
        {figure.right() - gap - w + 1, figure.bottom() - gap - h + 1},
        {figure.left() + gap, figure.bottom() - gap - h + 1},
    };
    QRect best;
    long long bestHidden = std::numeric_limits<long long>::max();
    for (const QPoint at : corners) {
        const QRect rect = keptOnScreen(QRect(at, dialog), screen);
        const long long hidden = hiddenArea(rect, keepClear);
        // The strict comparison keeps the earlier corner on a tie, so the first one that hides
        // nothing wins.
        if (hidden < bestHidden) {
            bestHidden = hidden;
            best = rect;
        }
    }
    return best.topLeft();
}

} // namespace talvinor::figures
