// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <optional>

class QWidget;

namespace talvinor::platform {

// Makes a screen reader say a message while the keyboard stays where it is. Qt has no
// announcement of its own: each message becomes a fresh accessible notification of the window,
// named by the message and shown, which Orca speaks whatever has the focus, long texts included.
// A message is told once the events of the moment have gone (the focus moves told before it,
// so that they do not cut it off) and once the window is the active one; a message not told yet
// gives way to the next. Nothing is made and nothing is sent while no assistive technology
// listens; the message of the moment waits a little for one that is starting. A screen reader
// heard of only once the window is active missed its activation and where the keyboard was:
// both are told to it again, before any message.
class Announcer : public QObject, private QAccessible::ActivationObserver {
public:
    explicit Announcer(QWidget& window);
    ~Announcer() override;

    // Says the message; an empty one says nothing.
    void announce(const QString& message);

    // What the notification reads now: the message told last, empty before the first one.
    QString told() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A message waits at most this long for assistive technology to start listening.
    static constexpr int patienceMs = 10000;

    void accessibilityActiveChanged(bool active) override;
    bool listening() const;
    void tellSoon();
    void tell();
    void tellWhereTheKeyboardIs();

    QWidget& window_;
    QString waiting_;
    QElapsedTimer waitingSince_;
    // What the activation observer last said; before it says anything, Qt is asked.
    std::optional<bool> listening_;
    bool scheduled_ = false;
    // The window was active before anyone listened: Qt told its activation to nobody.
    bool activationUntold_ = false;
    QAccessible::Id shown_ = 0;
};

} // namespace talvinor::platform
