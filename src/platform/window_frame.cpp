// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_frame.h"

#include "platform/twips.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace talvinor::platform {

WindowFrame::WindowFrame(QWidget* window) : QObject(window), window_(*window) {
    window_.installEventFilter(this);
}

QRect WindowFrame::outerPixels() const {
    // A hidden window has no frame yet as far as Qt knows: its outer rectangle is its client area.
    if (!window_.isVisible())
        return window_.geometry();
    // A maximised or full-screen window covers its screen's area, whatever its frame. Qt learns
    // the new frame of such a window some time after its new size (on X, the window manager's
    // frame extents come apart from the resize): its frame geometry first adds the previous
    // frame to the new client area.
    const Qt::WindowStates state = window_.windowState();
    if (!(state & Qt::WindowMinimized)) {
        if (const QScreen* screen = window_.screen()) {
            if (state & Qt::WindowFullScreen)
                return screen->geometry();
            if (state & Qt::WindowMaximized)
                return screen->availableGeometry();
        }
    }
    return window_.frameGeometry();
}

float WindowFrame::read(const Kept& kept, int pixels) const {
    if (kept.valid && kept.pixels == pixels)
        return kept.twips;
    return static_cast<float>(pixelsToTwips(pixels));
}

float WindowFrame::Left() const {
    return read(left_, outerPixels().x());
}

float WindowFrame::Top() const {
    return read(top_, outerPixels().y());
}

float WindowFrame::Width() const {
    return read(width_, outerPixels().width());
}

float WindowFrame::Height() const {
    return read(height_, outerPixels().height());
}

WindowFrame::Kept WindowFrame::keep(float twips) {
    return {twips, twipsToPixels(twips), true};
}

void WindowFrame::setKept(Kept& kept, float twips, void (QRect::*change)(int)) {
    kept = keep(twips);
    QRect outer = outerPixels();
    (outer.*change)(kept.pixels);
    place(outer);
}

void WindowFrame::setLeft(float left) {
    setKept(left_, left, &QRect::moveLeft);
}

void WindowFrame::setTop(float top) {
    setKept(top_, top, &QRect::moveTop);
}

void WindowFrame::setWidth(float width) {
    setKept(width_, width, &QRect::setWidth);
}

void WindowFrame::setHeight(float height) {
    setKept(height_, height, &QRect::setHeight);
}

void WindowFrame::Move(float left, float top, float width, float height) {
    left_ = keep(left);
    top_ = keep(top);
    width_ = keep(width);
    height_ = keep(height);
    place(QRect(left_.pixels, top_.pixels, width_.pixels, height_.pixels));
}

void WindowFrame::place(QRect outer) {
    const QRect client = window_.geometry();
    const QRect frame = outerPixels();
    const QSize frameExtra = frame.size() - client.size();
    const QSize newClient = (outer.size() - frameExtra).expandedTo(QSize(1, 1));
    const bool resized = newClient != client.size();
    placedFrameExtra_ = frameExtra;
    // For a window, move() places the outer frame's corner and resize() sizes the client area.
    if (outer.topLeft() != frame.topLeft())
        window_.move(outer.topLeft());
    if (resized)
        window_.resize(newClient);
    if (resized && !window_.isVisible() && resizeHandler_) {
        resizeHandler_();
        // The handler has seen this size: Qt's resize event at the show would run it again.
        window_.setAttribute(Qt::WA_PendingResizeEvent, false);
    }
}

int WindowFrame::WindowState() const {
    const Qt::WindowStates state = window_.windowState();
    if (state & Qt::WindowMinimized)
        return Minimised;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return Maximised;
    return Normal;
}

void WindowFrame::setWindowState(int state) {
    Qt::WindowStates flags = window_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == Minimised)
        flags |= Qt::WindowMinimized;
    else if (state == Maximised)
        flags |= Qt::WindowMaximized;
    else if (state != Normal)
        return;
    window_.setWindowState(flags);
}

float WindowFrame::ScaleWidth() const {
    return static_cast<float>(pixelsToTwips(window_.width()));
}

float WindowFrame::ScaleHeight() const {
    return static_cast<float>(pixelsToTwips(window_.height()));
}

QSize WindowFrame::frameExtra() const {
    return window_.frameGeometry().size() - window_.geometry().size();
}

// Qt raises no event of its own when only the frame changes; the events that follow such a
// change notice it. A paint notices it too, but the window follows only once the paint is over.
void WindowFrame::noticeFrameChange(bool whilePainting) {
    if (!window_.isVisible() || frameChangePending_ || frameExtra() == seenFrameExtra_)
        return;
    if (!whilePainting) {
        followFrameChange();
        return;
    }
    frameChangePending_ = true;
    QTimer::singleShot(0, this, [this] {
        frameChangePending_ = false;
        followFrameChange();
    });
}

void WindowFrame::followFrameChange() {
    const QSize extra = frameExtra();
    if (!window_.isVisible() || extra == seenFrameExtra_)
        return;
    const bool firstFrame = seenFrameExtra_.isNull();
    seenFrameExtra_ = extra;
    // Only a normal window's outer size is made of its frame.
    if (WindowState() == Normal && firstFrame && placedFrameExtra_.isNull() && width_.valid &&
        height_.valid) {
        const QSize client = (QSize(width_.pixels, height_.pixels) - extra).expandedTo(QSize(1, 1));
        placedFrameExtra_ = extra;
        if (client != window_.size())
            window_.resize(client);
    }
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowStateChange:
        noticeFrameChange(false);
        break;
    case QEvent::Paint:
        noticeFrameChange(true);
        break;
    case QEvent::Resize:
        noticeFrameChange(false);
        if (resizeHandler_)
            resizeHandler_();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace talvinor::platform
