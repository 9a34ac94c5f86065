// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and quit of the main window.
#include "app/form1.h"
#include "platform/events.h"
#include "platform/picture_memory.h"
#include "platform/screen_size.h"

#include <QCoreApplication>

namespace talvinor {

void Form1::Form_Load() {
    Fenetre->setTop(0.0f);
    Fenetre->setLeft(0.0f);
    FormPrete = 0;
    NumExo = 1;
    ExoAffiche = 1;
    // Neither size lays anything out: FormPrete is still 0.
    Fenetre->setHeight(ecran_.heightTwips() - 15.0f);
    Fenetre->setWidth(ecran_.widthTwips());
    // Kept in its proportions as the first layout keeps it, so that the window is asked for at
    // the size it keeps and the layout finds nothing to correct.
    GardeLaFenetreDansSesProportions();
    // The window is asked of the window manager before its controls are made, so that it frames
    // and maps the window meanwhile. Nothing is painted until the layout below is over.
    setUpdatesEnabled(false);
    show();
    // The memory of the window's picture is made ready meanwhile. The frame can only make the
    // window smaller: the picture then keeps this memory.
    const platform::PictureMemory picture(*this);
    buildControls();
    // The focus is given before the window can be activated, so that a screen reader hears
    // where the keyboard is before the activity's announcement.
    PictTab->setFocus();
    // The frame the window manager has given meanwhile is taken before the layout, which then
    // runs once for the size the window keeps.
    platform::processWindowSystemEvents();
    FormPrete = 1;
    // This lays everything out and loads activity 1. What the window system sends meanwhile
    // waits for the first picture: the window manager's messages arrive now, and Qt answers
    // several of them with a round trip to the display.
    Form_Resize();
    setUpdatesEnabled(true);
    platform::repaintNow(*this);
    for (int i = 2; i <= flow_.nombre(); ++i)
        figureControl(i).setVisible(true);
}

void Form1::CommandFin_Click() {
    for (int i = 1; i <= flow_.nombre(); ++i)
        figureControl(i).setVisible(false);
    hide();
    QCoreApplication::exit(0);
}

} // namespace talvinor
