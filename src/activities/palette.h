// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>
#include <cstdint>

namespace talvinor::activities {

class ActivityFlow;
class ActivityWindow;

// The palette of activity labels, five a row: lighting the label under the pointer, and the
// keyboard among the labels. A click selects through the flow.
class Palette {
public:
    Palette(ActivityWindow& fenetre, ActivityFlow& flow) : fenetre_(fenetre), flow_(flow) {}

    // Returns every label lit by the pointer to the window's back colour.
    void RemetAuRepos();
    void LblNumAct_MouseMove(std::int16_t Index);
    void Frame1_MouseMove() { RemetAuRepos(); }
    // A key on a label: the arrows, Home and End move the keyboard among the labels, Enter and
    // Space click; a key used is set to 0.
    void LblNumAct_KeyDown(std::int16_t Index, int& KeyCode, Qt::KeyboardModifiers Shift);

private:
    ActivityWindow& fenetre_;
    ActivityFlow& flow_;
};

} // namespace talvinor::activities
