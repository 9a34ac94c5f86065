// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

class QWidget;

namespace talvinor::platform {

// Makes the memory of a shown window's picture ready on a thread of its own, while the window
// is made and laid out: the first paint of a new picture would otherwise take its pages (some
// megabytes on a large screen) one fault at a time. The picture is sized for the window as it
// is now, and serves for any smaller size down to half; its contents are left alone. The thread
// is waited for when this goes.
class PictureMemory {
public:
    explicit PictureMemory(QWidget& window);
    ~PictureMemory();
    PictureMemory(const PictureMemory&) = delete;
    PictureMemory& operator=(const PictureMemory&) = delete;

private:
    std::thread preparer_;
};

} // namespace talvinor::platform
