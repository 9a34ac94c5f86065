// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/vb_color.h"

#include <QString>

class QWidget;

namespace talvinor::platform {

// The caption, back and fore colours and design font of a control. Each change repaints the
// widget; a font change sets the widget's font to the one its design name and size stand for.
// A size that is not positive is ignored.
class ControlAppearance {
public:
    ControlAppearance(QWidget* widget, VbColor backColor);
    virtual ~ControlAppearance() = default;
    ControlAppearance(const ControlAppearance&) = delete;
    ControlAppearance& operator=(const ControlAppearance&) = delete;

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    VbColor BackColor() const { return backColor_; }
    void setBackColor(VbColor colour);
    VbColor ForeColor() const { return foreColor_; }
    void setForeColor(VbColor colour);
    double FontSize() const { return fontSize_; }
    void setFontSize(double points);
    QString FontName() const { return fontName_; }
    void setFontName(const QString& family);

protected:
    // Called when the caption changed, before the repaint, for widgets that keep it themselves.
    virtual void captionChanged() {}
    // Called after the back or fore colour changed.
    virtual void coloursChanged() {}

private:
    void applyFont();

    QWidget& widget_;
    QString caption_;
    VbColor backColor_;
    VbColor foreColor_ = 0x80000012u;
    double fontSize_ = 8.25;
    QString fontName_ = QStringLiteral("Comic Sans MS");
};

} // namespace talvinor::platform
