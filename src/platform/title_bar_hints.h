// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <array>
#include <cstdint>

class QWidget;

namespace talvinor::platform {

// The Motif window-manager hints (flags, functions, decorations, input mode, status) of a
// window that asks for a title bar and a resizable border only: moving and resizing are its
// only functions, so the window manager offers neither minimise, maximise nor close buttons.
std::array<std::uint32_t, 5> titleBarOnlyHints();

// Writes those hints on the window's X11 window each time it is about to be shown, after Qt has
// written its own (which give the functions but leave the decorations to the window manager).
// Does nothing on other platforms.
class TitleBarHints : public QObject {
public:
    explicit TitleBarHints(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void write();

    QWidget& window_;
};

} // namespace talvinor::platform
