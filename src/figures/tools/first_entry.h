// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;

namespace talvinor::figures {

// A menu opened from the keyboard shows its first entry highlighted, so that the arrows, Enter
// and Escape work on it at once.
void highlightFirstEntryWhenShown(QMenu& menu);

} // namespace talvinor::figures
