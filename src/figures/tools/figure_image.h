#pragma once

#include <QImage>

class QWidget;

namespace talvinor::figures {

// Pixels of the copied image per pixel of the screen, at the least.
constexpr double copiedImageRatio = 2.0;

// The control drawn afresh, children included, at copiedImageRatio times the device pixels of
// its screen, so that it stays crisp printed in a worksheet. Its resolution says so: pasted, it
// takes the size the figure has on the screen.
QImage figureImage(QWidget& control);

} // namespace talvinor::figures
