// SPDX-License-Identifier: GPL-3.0-or-later
// The palette from the keyboard: the focus moves among the labels as a keyboard highlight, and
// Enter or Space opens the activity the way a click does.
#include "activities/catalogue.h"
#include "app/form1.h"

#include <algorithm>

namespace talvinor {

namespace {

constexpr int labelsPerRow = 5;

// The label the key moves to from index, or -1 when the key does not move the highlight.
int movedTo(int index, int key) {
    const int last = activities::nombreActivites - 1;
    switch (key) {
    case Qt::Key_Left:
        return std::max(0, index - 1);
    case Qt::Key_Right:
        return std::min(last, index + 1);
    case Qt::Key_Up:
        return index >= labelsPerRow ? index - labelsPerRow : index;
    case Qt::Key_Down:
        return index + labelsPerRow <= last ? index + labelsPerRow : index;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    default:
        return -1;
    }
}

} // namespace

void Form1::LblNumAct_KeyDown(std::int16_t Index, int& KeyCode, Qt::KeyboardModifiers Shift) {
    if ((Shift & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter || KeyCode == Qt::Key_Space) {
        KeyCode = 0;
        LblNumAct_Click(Index);
        return;
    }
    const int to = movedTo(Index, KeyCode);
    if (to < 0)
        return;
    KeyCode = 0;
    LblNumAct(to).setFocus(Qt::OtherFocusReason);
}

} // namespace talvinor
