// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/control_appearance.h"
#include "platform/twip_geometry.h"

#include <QWidget>

namespace talvinor::platform {

// A label: caption centred on its back colour, an optional single-line border, and the click
// and mouse-move events (every move over it, buttons pressed or not). A label given a focus
// policy takes the keyboard: it shows the focus ring over its colours and border, and raises
// keyDown for the keys it gets; a handler that uses the key sets it to 0, any other key goes on
// to the label's parent.
class VbLabel : public QWidget, public TwipGeometry, public ControlAppearance {
    Q_OBJECT
public:
    explicit VbLabel(QWidget* parent = nullptr);

    // 0: no border, 1: a single line.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

signals:
    void clicked();
    void mouseMoved();
    void keyDown(int& key, Qt::KeyboardModifiers shift);
    // The back colour, fore colour or border changed.
    void lookChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void coloursChanged() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int borderStyle_ = 0;
    bool pressed_ = false;
};

} // namespace talvinor::platform
