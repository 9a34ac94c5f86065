// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <string_view>

class QMenu;

namespace talvinor::figures {

class ConstructionTools;

// Fills the menu with what the figure lets the pupil reach, in the tree's order; entries the
// figure forbids and branches left empty do not appear, a branch left with one entry gives
// way to it. When menu 1 is all that remains, its commands are laid out directly.
void fillFigureMenu(QMenu& menu, ConstructionTools& tools);

// A menu opened from the keyboard shows its first entry highlighted, so that the arrows, Enter
// and Escape work on it at once.
void highlightFirstEntryWhenShown(QMenu& menu);

// The three bars drawn on the corner button that opens the menu.
QIcon menuButtonIcon(int pixels);

} // namespace talvinor::figures
