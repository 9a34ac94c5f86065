// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and quit of the main window.
#include "app/form1.h"
#include "platform/events.h"
#include "platform/screen_size.h"

#include <QCoreApplication>

namespace talvinor {

void Form1::Form_Load() {
    Fenetre->setTop(0.0f);
    Fenetre->setLeft(0.0f);
    FormPrete = 0;
    NumExo = 1;
    ExoAffiche = 1;
    // This resize is ignored: FormPrete is still 0.
    Fenetre->setHeight(ecran_.heightTwips() - 15.0f);
    FormPrete = 1;
    // This one lays everything out and loads activity 1.
    Fenetre->setWidth(ecran_.widthTwips());
    show();
    PictTab->setFocus();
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
