#pragma once

#include <QIcon>

namespace talvinor {

// The program's icon, painted at 16, 32, 48, 64, 128 and 256 pixels: a mirror axis with a
// triangle and its image, in the palette's colours.
QIcon talvinorIcon();

} // namespace talvinor
