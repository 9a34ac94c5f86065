// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/title_bar_hints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

namespace talvinor::platform {

namespace {

// Asks the X11 window manager, through a window property, for a title bar and border without
// buttons. An event filter on the window calls write() at each show and each change of native
// window id, because the property belongs to one X11 window and a new one starts without it.
constexpr std::uint32_t hintFunctions = 1u << 0;
constexpr std::uint32_t hintDecorations = 1u << 1;
constexpr std::uint32_t functionResize = 1u << 1;
constexpr std::uint32_t functionMove = 1u << 2;
constexpr std::uint32_t decorationBorder = 1u << 1;
constexpr std::uint32_t decorationResizeHandle = 1u << 2;
constexpr std::uint32_t decorationTitle = 1u << 3;

} // namespace

// The first word tells which of the next two count: 1 | 2 = 3. The functions make 2 | 4 = 6 and
// the decorations 2 | 4 | 8 = 14.
std::array<std::uint32_t, 5> titleBarOnlyHints() {
    return {hintFunctions | hintDecorations, functionResize | functionMove,
            decorationBorder | decorationResizeHandle | decorationTitle, 0, 0};
}

TitleBarHints::TitleBarHints(QWidget* window) : QObject(window), window_(*window) {
    window_.installEventFilter(this);
}

bool TitleBarHints::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes before the window is mapped: the window manager reads the hints as
    // it takes the window.
    if (watched == &window_ &&
        (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange))
        write();
    return QObject::eventFilter(watched, event);
}

void TitleBarHints::write() {
    // Only the xcb platform's windows are X11 windows (the offscreen one may hold a connection
    // of its own).
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window_.internalWinId())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return;
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    // The length leaves out the terminating zero, and the 0 before it has the server create the
    // atom if it does not exist yet. The call waits for the reply, which the caller must free.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!reply)
        return;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    const std::array<std::uint32_t, 5> hints = titleBarOnlyHints();
    // The atom serves as both the property's name and its type; the length counts 32-bit items,
    // not bytes.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window_.internalWinId()), atom, atom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    // xcb only queues requests, so the flush sends this one now.
    xcb_flush(connection);
}

} // namespace talvinor::platform
