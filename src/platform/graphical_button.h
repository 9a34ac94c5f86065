// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/control_appearance.h"
#include "platform/twip_geometry.h"

#include <QAbstractButton>

namespace talvinor::platform {

// A command button in the graphical style: its back colour is painted, its caption drawn in its
// font. In symbol mode the captions "0", "1", "2" and "r" are drawn as the minimise, maximise,
// restore and close signs, sized as the symbol font's glyphs would be at FontSize, and the button
// is named for assistive technology by what its sign stands for. Space and Enter press it.
class GraphicalButton : public QAbstractButton, public TwipGeometry, public ControlAppearance {
    Q_OBJECT
public:
    explicit GraphicalButton(QWidget* parent = nullptr);

    bool symbolMode() const { return symbolMode_; }
    void setSymbolMode(bool on);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The caption is also the button's text, for its size hint and mnemonic.
    void captionChanged() override;

private:
    void nameForAssistiveTechnology();

    bool symbolMode_ = false;
};

} // namespace talvinor::platform
