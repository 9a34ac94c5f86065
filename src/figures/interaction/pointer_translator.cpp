// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/interaction/pointer_translator.h"

#include "figures/interaction/pointer_reach.h"

#include <QCoreApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWidget>

namespace talvinor::figures {

// Turns touches and pen strokes into mouse events sent to the widget itself. handle() sorts the
// incoming events; touch() and tablet() follow one finger or the pen and pass through press(),
// move() and lift() to deliver(), which sends synchronously. While it sends, delivering_ is set,
// so that echo() lets the translator's own events through if they come back to handle(). A left
// press that the widget leaves unaccepted starts the long-press timer, and heldStill() then ends
// the touch or stroke and opens the menu.
PointerTranslator::PointerTranslator(QWidget& widget, std::function<void(QPoint)> openMenu)
    : QObject(&widget), widget_(widget), openMenu_(std::move(openMenu)) {
    // Without this attribute Qt sends the widget no touch events, only mouse events made from
    // them.
    widget_.setAttribute(Qt::WA_AcceptTouchEvents);
    // A pen hovering over the figure rings what it would take, as the mouse does.
    widget_.setAttribute(Qt::WA_TabletTracking);
    longPress_.setSingleShot(true);
    longPress_.setInterval(longPressMilliseconds);
    connect(&longPress_, &QTimer::timeout, this, [this] { heldStill(); });
}

bool PointerTranslator::handle(QEvent& event) {
    switch (event.type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touch(static_cast<QTouchEvent&>(event));
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return tablet(static_cast<QTabletEvent&>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (!echo(static_cast<QMouseEvent&>(event)))
            return false;
        // Accepting the dropped event keeps Qt from offering it to the parent widget.
        event.accept();
        return true;
    default:
        return false;
    }
}

// The order matters: an event being delivered passes even though a finger or pen is down.
// Otherwise an event is an echo when its source says so, or whenever a finger or pen is being
// followed, whatever its source.
bool PointerTranslator::echo(const QMouseEvent& event) const {
    if (delivering_)
        return false;
    const Qt::MouseEventSource source = event.source();
    return source == Qt::MouseEventSynthesizedByQt || source == Qt::MouseEventSynthesizedBySystem ||
           finger_ || penDown_;
}

bool PointerTranslator::onChild(QPointF at) const {
    return widget_.childAt(at.toPoint()) != nullptr;
}

bool PointerTranslator::touch(QTouchEvent& event) {
    const QPointingDevice* device = event.pointingDevice();
    // A touchpad moves the pointer instead; its touches are not places on the figure.
    if (!device || device->type() != QInputDevice::DeviceType::TouchScreen ||
        event.points().isEmpty())
        return false;
    if (event.type() == QEvent::TouchBegin) {
        const QEventPoint& first = event.points().front();
        if (onChild(first.position()))
            return false;
        event.accept();
        // These are set before press(), because deliver() builds the mouse event from device_ and
        // modifiers_, and finger_ must already be known to whatever the widget does in response.
        finger_ = first.id();
        device_ = device;
        modifiers_ = event.modifiers();
        press(first.position(), Qt::LeftButton, Qt::LeftButton);
        return true;
    }
    event.accept();
    if (!finger_)
        return true; // the rest of a touch that opened the menu
    const QEventPoint* followed = nullptr;
    for (const QEventPoint& p : event.points()) {
        if (p.id() == *finger_)
            followed = &p;
    }
    // A second finger makes it a gesture, not a long press.
    if (event.points().size() > 1)
        longPress_.stop();
    // With no current place for the finger, an ended or cancelled touch is released where it was
    // pressed. An update that merely lacks the followed point changes nothing, and finger_ stays
    // set.
    if (event.type() == QEvent::TouchCancel || !followed) {
        if (event.type() != QEvent::TouchUpdate)
            lift(pressedAt_, Qt::LeftButton);
        return true;
    }
    if (followed->state() == QEventPoint::State::Released || event.type() == QEvent::TouchEnd)
        lift(followed->position(), Qt::LeftButton);
    else if (followed->state() == QEventPoint::State::Updated)
        move(followed->position(), Qt::LeftButton);
    return true;
}

bool PointerTranslator::tablet(QTabletEvent& event) {
    const QPointF at = event.position();
    switch (event.type()) {
    case QEvent::TabletPress:
        if (onChild(at))
            return false;
        event.accept();
        // penDown_ stays false here, so the rest of this stroke is declined: moves with a button
        // held and the release both return false.
        if (event.button() == Qt::RightButton) {
            openMenu_(widget_.mapToGlobal(at.toPoint()));
            return true;
        }
        penDown_ = true;
        device_ = event.pointingDevice();
        modifiers_ = event.modifiers();
        press(at, event.button(), event.buttons());
        return true;
    case QEvent::TabletMove:
        if (penDown_) {
            move(at, event.buttons());
        } else {
            // A stroke begun on a child stays the child's, and so does hovering over it.
            if (event.buttons() != Qt::NoButton || onChild(at))
                return false;
            // Hovering has no press to take these from, so each hover refreshes them.
            device_ = event.pointingDevice();
            modifiers_ = event.modifiers();
            deliver(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        }
        event.accept();
        return true;
    case QEvent::TabletRelease:
        if (!penDown_)
            return false;
        event.accept();
        // The pen does not go through lift(): no Leave is sent, since it may still hover over the
        // figure after the tip is raised.
        penDown_ = false;
        longPress_.stop();
        deliver(QEvent::MouseButtonRelease, at, event.button(), event.buttons());
        return true;
    default:
        return false;
    }
}

bool PointerTranslator::deliver(QEvent::Type type, QPointF at, Qt::MouseButton button,
                                Qt::MouseButtons buttons) {
    QMouseEvent mouse(type, at, widget_.mapTo(widget_.window(), at), widget_.mapToGlobal(at),
                      button, buttons, modifiers_, device_);
    // The former value is put back, not plain false, so that a delivery nested in another leaves
    // the outer one still marked.
    const bool outer = delivering_;
    delivering_ = true;
    QCoreApplication::sendEvent(&widget_, &mouse);
    delivering_ = outer;
    return mouse.isAccepted();
}

void PointerTranslator::press(QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    // The mouse's press gives the figure the focus; one made here must do so itself.
    if (widget_.focusPolicy() & Qt::ClickFocus)
        widget_.setFocus(Qt::MouseFocusReason);
    pressedAt_ = at;
    longPress_.stop();
    // The delivery stands first in the condition, so every button's press is sent; only an
    // unaccepted left press starts the timer.
    if (!deliver(QEvent::MouseButtonPress, at, button, buttons) && button == Qt::LeftButton)
        longPress_.start();
}

void PointerTranslator::move(QPointF at, Qt::MouseButtons buttons) {
    // The distance is taken from the press, not from the last move, so slow drift adds up. At 96
    // dots per inch the 2 mm slop is about 7.6 pixels.
    if (longPress_.isActive() &&
        QLineF(at, pressedAt_).length() > millimetresToPixels(longPressSlopMillimetres, widget_))
        longPress_.stop();
    deliver(QEvent::MouseMove, at, Qt::NoButton, buttons);
}

void PointerTranslator::lift(QPointF at, Qt::MouseButton button) {
    longPress_.stop();
    // The finger is forgotten before anything is sent, so the widget's handlers already find the
    // touch over.
    finger_.reset();
    deliver(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget_, &leave);
}

void PointerTranslator::heldStill() {
    if (!finger_ && !penDown_)
        return;
    const QPoint global = widget_.mapToGlobal(pressedAt_.toPoint());
    // What remains of this touch or stroke belongs to the menu.
    penDown_ = false;
    lift(pressedAt_, Qt::LeftButton);
    // The menu comes last, with finger_ and penDown_ cleared, so that echo() does not take mouse
    // events meant for the menu's time as echoes of the touch.
    openMenu_(global);
}

} // namespace talvinor::figures
