// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/control_appearance.h"
#include "platform/twip_geometry.h"

#include <QWidget>

namespace talvinor::platform {

// A frame: an etched rectangle with its caption at the top left in the fore colour. Its
// children are placed in twips relative to it; mouseMoved is raised for moves over the frame
// itself, not over its children.
class VbFrame : public QWidget, public TwipGeometry, public ControlAppearance {
    Q_OBJECT
public:
    explicit VbFrame(QWidget* parent = nullptr);

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace talvinor::platform
