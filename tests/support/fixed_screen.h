// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/screen_size.h"

namespace talvinor::testing_support {

// A screen of a given size, whatever the machine has.
class FixedScreen : public platform::Screen {
public:
    FixedScreen(float widthTwips, float heightTwips) : width_(widthTwips), height_(heightTwips) {}
    float widthTwips() const override { return width_; }
    float heightTwips() const override { return height_; }

private:
    float width_;
    float height_;
};

} // namespace talvinor::testing_support
