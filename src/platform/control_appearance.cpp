// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control_appearance.h"

#include "platform/fonts.h"

#include <QWidget>

namespace talvinor::platform {

ControlAppearance::ControlAppearance(QWidget* widget, VbColor backColor)
    : widget_(*widget), backColor_(backColor) {
    // The member defaults are already in place here, so the widget gets its design font before any
    // setter is called.
    applyFont();
}

void ControlAppearance::setCaption(const QString& caption) {
    caption_ = caption;
    // The new caption is stored first, so an override that reads Caption() gets the new text.
    captionChanged();
    widget_.update();
}

void ControlAppearance::setBackColor(VbColor colour) {
    backColor_ = colour;
    coloursChanged();
    widget_.update();
}

void ControlAppearance::setForeColor(VbColor colour) {
    foreColor_ = colour;
    coloursChanged();
    widget_.update();
}

void ControlAppearance::setFontSize(double points) {
    // Written as a negation so that NaN is turned away along with zero and negative sizes.
    if (!(points > 0.0))
        return;
    fontSize_ = points;
    applyFont();
}

void ControlAppearance::setFontName(const QString& family) {
    fontName_ = family;
    applyFont();
}

void ControlAppearance::applyFont() {
    // Built from both stored values, so changing the name keeps the size and the reverse.
    widget_.setFont(vbFont(fontName_, fontSize_));
    widget_.update();
}

} // namespace talvinor::platform
