// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_size.h"

#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace talvinor::platform {

namespace {
float forcedWidth = 0.0f;
float forcedHeight = 0.0f;

QSize screenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}
} // namespace

float screenWidthTwips() {
    if (forcedWidth > 0.0f)
        return forcedWidth;
    return static_cast<float>(pixelsToTwips(screenPixels().width()));
}

float screenHeightTwips() {
    if (forcedWidth > 0.0f)
        return forcedHeight;
    return static_cast<float>(pixelsToTwips(screenPixels().height()));
}

void setScreenSizeForTests(float widthTwips, float heightTwips) {
    forcedWidth = widthTwips;
    forcedHeight = heightTwips;
}

} // namespace talvinor::platform
