// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/palette.h"

#include "activities/activity_flow.h"
#include "activities/palette_colours.h"
#include "platform/vb_label.h"

#include <algorithm>

namespace talvinor::activities {

namespace {

constexpr int labelsParRangee = 5;

// The label the key moves to from index among n labels, or -1 when the key does not move the
// highlight.
int deplaceVers(int index, int key, int n) {
    const int dernier = n - 1;
    switch (key) {
    case Qt::Key_Left:
        return std::max(0, index - 1);
    case Qt::Key_Right:
        return std::min(dernier, index + 1);
    case Qt::Key_Up:
        return index >= labelsParRangee ? index - labelsParRangee : index;
    case Qt::Key_Down:
        return index + labelsParRangee <= dernier ? index + labelsParRangee : index;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return dernier;
    default:
        return -1;
    }
}

} // namespace

void Palette::RemetAuRepos() {
    for (int i = 0; i < flow_.nombre(); ++i) {
        if (fenetre_.LblNumAct(i).BackColor() == couleurSurvol)
            fenetre_.LblNumAct(i).setBackColor(fenetre_.BackColor());
    }
}

void Palette::LblNumAct_MouseMove(std::int16_t Index) {
    // A label already lit, attempted or solved is left alone, and so are the others.
    if (fenetre_.LblNumAct(Index).BackColor() != fenetre_.BackColor())
        return;
    RemetAuRepos();
    fenetre_.LblNumAct(Index).setBackColor(couleurSurvol);
}

void Palette::LblNumAct_KeyDown(std::int16_t Index, int& KeyCode, Qt::KeyboardModifiers Shift) {
    if ((Shift & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter || KeyCode == Qt::Key_Space) {
        KeyCode = 0;
        flow_.LblNumAct_Click(Index);
        return;
    }
    const int vers = deplaceVers(Index, KeyCode, flow_.nombre());
    if (vers < 0)
        return;
    KeyCode = 0;
    fenetre_.LblNumAct(vers).setFocus(Qt::OtherFocusReason);
}

} // namespace talvinor::activities
