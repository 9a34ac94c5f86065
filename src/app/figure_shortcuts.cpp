// SPDX-License-Identifier: GPL-3.0-or-later
// The figure's own shortcuts, from anywhere in the window: undoing and redoing the pupil's
// changes and copying the figure act on the figure shown, whatever has the keyboard. Dialogs
// are windows of their own, so that these keys keep editing the text of a name being typed.
#include "app/form1.h"
#include "figures/tools/construction_tools.h"

#include <QKeySequence>
#include <QShortcut>

namespace talvinor {

void Form1::installFigureShortcuts() {
    const struct {
        QKeySequence keys;
        void (*act)(figures::FigureControl&);
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Z), [](figures::FigureControl& f) { f.history().undo(); }},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
         [](figures::FigureControl& f) { f.history().redo(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_C),
         [](figures::FigureControl& f) { f.tools().output().copyImage(); }},
    };
    for (const auto& s : shortcuts) {
        auto* shortcut = new QShortcut(s.keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, act = s.act] { act(Figure(ExoAffiche)); });
    }
}

} // namespace talvinor
