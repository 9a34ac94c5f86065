// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/twip_geometry.h"

#include "platform/twips.h"

#include <QWidget>
#include <algorithm>

namespace talvinor::platform {

// Keeps a control's place and size in twips and puts its widget on the matching pixels. Each
// change is stored first, then apply() works out the whole rectangle again.
void TwipGeometry::setLeft(float left) {
    left_ = left;
    apply();
}

void TwipGeometry::setTop(float top) {
    top_ = top;
    apply();
}

void TwipGeometry::setWidth(float width) {
    width_ = width;
    apply();
}

void TwipGeometry::setHeight(float height) {
    height_ = height;
    apply();
}

void TwipGeometry::Move(float left, float top, float width, float height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    apply();
}

void TwipGeometry::apply() {
    const int x0 = twipsToPixels(left_);
    const int y0 = twipsToPixels(top_);
    // At 15 twips a pixel, left 20 and width 20 give edges 1 and 3, so 2 pixels, where the width
    // alone would round to 1.
    const int x1 = twipsToPixels(static_cast<double>(left_) + width_);
    const int y1 = twipsToPixels(static_cast<double>(top_) + height_);
    widget_.setGeometry(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    twipGeometryChanged();
}

} // namespace talvinor::platform
