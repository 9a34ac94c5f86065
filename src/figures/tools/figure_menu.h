// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/tools/menu_tree.h"

#include <QObject>
#include <QPoint>
#include <string_view>

class QKeyEvent;
class QMenu;
class QToolButton;

namespace talvinor::figures {

class FigureOutput;
class ModeHost;
class PupilHistory;
class ToolRunner;

// The figure's menu and the corner button that opens it. It opens on a right-click, the Menu
// key, Shift+F10 and the button; it reads the keys of its shortcuts (Ctrl+Z, Ctrl+Shift+Z,
// Ctrl+C) on the figure; its commands work on the pupil's history and the figure's output, its
// tools are started in the tool runner. It lives as a child of the control.
class FigureMenu : public QObject {
    Q_OBJECT
public:
    FigureMenu(ModeHost& host, ToolRunner& runner, PupilHistory& history, FigureOutput& output);
    ~FigureMenu() override;

    // Whether the figure lets the pupil reach this entry now.
    bool available(const MenuEntry& entry) const;
    // Whether a reachable entry can be used now (undo with nothing done cannot).
    bool usable(const MenuEntry& entry) const;
    // Runs the command of that chain, or starts its tool, when it is reachable; false otherwise
    // (a forbidden or unknown chain, a branch).
    bool trigger(std::string_view chain);
    bool run(const MenuEntry& entry);

    // Fills the menu with what the figure lets the pupil reach, in the tree's order; entries
    // the figure forbids and branches left empty do not appear, a branch left with one entry
    // gives way to it. When menu 1 is all that remains, its commands are laid out directly.
    void fill(QMenu& menu);
    // Opens the menu at that place of the screen; from the keyboard, its first entry is
    // highlighted at once.
    void open(QPoint globalPosition, bool fromKeyboard = false);
    QToolButton& cornerButton();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(QKeyEvent& event);
    // Where a menu opened from the keyboard appears: at the point or object the keyboard is on,
    // else under the corner button.
    QPoint keyboardPlace();
    bool keyOfTheButton(QKeyEvent& event);
    void makeButton();
    void placeButton();

    ModeHost& host_;
    QWidget& control_;
    ToolRunner& runner_;
    PupilHistory& history_;
    FigureOutput& output_;
    QToolButton* button_ = nullptr; // a child of the control, made when it is first needed
};

} // namespace talvinor::figures
