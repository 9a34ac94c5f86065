// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QTimer>
#include <functional>
#include <optional>

class QMouseEvent;
class QPointingDevice;
class QTabletEvent;
class QTouchEvent;
class QWidget;

namespace talvinor::figures {

// Lets a finger or a pen do on the figure what the mouse does. The figure takes touches and pen
// strokes itself and is handed them as presses, moves and releases of the left button that carry
// the finger's or the pen's device, so that picking can allow for a fingertip. A long press that
// took nothing, or the pen's side button, opens the menu. Mouse events that Qt or the system make
// from the same touch are dropped, so nothing acts twice. A touch or a pen that comes down on a
// child widget (the menu's corner button) is left to Qt, which presses that child with the mouse
// events it makes.
class PointerTranslator : public QObject {
    Q_OBJECT
public:
    PointerTranslator(QWidget& widget, std::function<void(QPoint globalPosition)> openMenu);

    // True when the event was the translator's to answer: the widget does nothing more with it.
    bool handle(QEvent& event);

    static constexpr int longPressMilliseconds = 600;
    // Whether a finger is held where the menu opens if it stays still long enough.
    bool longPressPending() const { return longPress_.isActive(); }
    // A finger that strays further than this is moving, not holding still.
    static constexpr double longPressSlopMillimetres = 2.0;

private:
    bool touch(QTouchEvent& event);
    bool tablet(QTabletEvent& event);
    bool echo(const QMouseEvent& event) const;
    bool onChild(QPointF at) const;
    // Sends the widget one mouse event as the mouse would; true when the widget used it.
    bool deliver(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons);
    void press(QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons);
    void move(QPointF at, Qt::MouseButtons buttons);
    // The finger or the pen has left the figure: nothing stays ringed under it.
    void lift(QPointF at, Qt::MouseButton button);
    void heldStill();

    QWidget& widget_;
    std::function<void(QPoint)> openMenu_;
    std::optional<int> finger_; // the touch point followed, until it is lifted
    bool penDown_ = false;
    bool delivering_ = false;
    const QPointingDevice* device_ = nullptr;
    Qt::KeyboardModifiers modifiers_;
    QPointF pressedAt_;
    QTimer longPress_;
};

} // namespace talvinor::figures
