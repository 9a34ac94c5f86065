// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/announcer.h"

#include "platform/accessible_leaf.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace talvinor::platform {

namespace {

// One message, as assistive technology meets it: a notification of the window, named by the
// message, that has no widget of its own.
class Notification : public AccessibleLeaf {
public:
    Notification(QWidget& window, QString message)
        : window_(window), message_(std::move(message)) {}

    bool isValid() const override { return true; }
    QWindow* window() const override { return window_.windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&window_);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? message_ : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QWidget& window_;
    QString message_;
};

} // namespace

Announcer::Announcer(QWidget& window) : window_(window) {
    QAccessible::installActivationObserver(this);
    window_.installEventFilter(this);
}

Announcer::~Announcer() {
    QAccessible::removeActivationObserver(this);
    if (shown_ != 0)
        QAccessible::deleteAccessibleInterface(shown_);
}

void Announcer::announce(const QString& message) {
    if (message.isEmpty())
        return;
    waiting_ = message;
    waitingSince_.start();
    if (listening())
        tellSoon();
}

QString Announcer::told() const {
    QAccessibleInterface* shown = shown_ != 0 ? QAccessible::accessibleInterface(shown_) : nullptr;
    return shown != nullptr ? shown->text(QAccessible::Name) : QString();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::WindowActivate)
        return false;
    // Qt tells this activation itself.
    activationUntold_ = false;
    if (!waiting_.isEmpty() && listening())
        tellSoon();
    return false;
}

void Announcer::accessibilityActiveChanged(bool active) {
    listening_ = active;
    if (!active)
        return;
    activationUntold_ = window_.isActiveWindow();
    // A message older than that is no news to someone who starts listening now.
    if (!waiting_.isEmpty() && waitingSince_.elapsed() > patienceMs)
        waiting_.clear();
    if (activationUntold_ || !waiting_.isEmpty())
        tellSoon();
}

bool Announcer::listening() const {
    // Asked only when there is something to tell: asking makes the accessibility bridge, which
    // need not exist before the window is shown.
    return listening_ ? *listening_ : QAccessible::isActive();
}

void Announcer::tellSoon() {
    if (scheduled_)
        return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        tell();
    });
}

void Announcer::tell() {
    // A message for a window the pupil is not in waits for its activation.
    if (!listening() || !window_.isActiveWindow())
        return;
    if (std::exchange(activationUntold_, false))
        tellWhereTheKeyboardIs();
    if (waiting_.isEmpty())
        return;
    auto* note = new Notification(window_, waiting_);
    waiting_.clear();
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(note);
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    // A fresh object for each message: a reader that kept the old one's name cannot repeat it.
    if (shown_ != 0)
        QAccessible::deleteAccessibleInterface(shown_);
    shown_ = id;
}

void Announcer::tellWhereTheKeyboardIs() {
    QAccessible::State activated;
    activated.active = true;
    QAccessibleStateChangeEvent activation(&window_, activated);
    QAccessible::updateAccessibility(&activation);
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == &window_) {
        QAccessibleEvent focused(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

} // namespace talvinor::platform
