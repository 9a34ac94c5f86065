// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/figure_output.h"

#include "figures/tools/figure_image.h"

#include <QClipboard>
#include <QGuiApplication>

namespace talvinor::figures {

// Sends the figure out through the menu, either as an image drawn when the copy is asked for or as
// a page request handed to the stored callback.
void FigureOutput::copyImage() {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(figureImage(host_));
}

bool FigureOutput::makePage(PageOutput output) {
    if (!pageRequest_)
        return false;
    pageRequest_(output);
    return true;
}

} // namespace talvinor::figures
