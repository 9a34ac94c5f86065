// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace talvinor::platform {

// The whole screen in twips, as the window's start-up, layout and clamping read it.
class Screen {
public:
    virtual ~Screen() = default;
    virtual float widthTwips() const = 0;
    virtual float heightTwips() const = 0;
};

// The primary screen of the running application, read afresh at each call.
class PrimaryScreen : public Screen {
public:
    float widthTwips() const override;
    float heightTwips() const override;
};

} // namespace talvinor::platform
