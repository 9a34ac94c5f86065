// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_size.h"

#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace talvinor::platform {

namespace {

// Gives the primary screen's full size, converted from pixels to twips. Without a screen, 1024 by
// 768 pixels stands in, which at 15 twips a pixel makes 15360 by 11520.
QSize screenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

} // namespace

float PrimaryScreen::widthTwips() const {
    return static_cast<float>(pixelsToTwips(screenPixels().width()));
}

float PrimaryScreen::heightTwips() const {
    return static_cast<float>(pixelsToTwips(screenPixels().height()));
}

} // namespace talvinor::platform
