// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace talvinor::platform {

// Reads the system's fonts on a thread of its own while the window is being made: a cost every
// start pays before the first text can be measured. First the font configuration, from before
// the Qt application exists; then, once it does, Qt's list of the fonts. What is read is what Qt
// would read itself at its first font; nothing else changes.
class FontConfigurationLoad {
public:
    FontConfigurationLoad();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

    // Call it once the Qt application exists and before any font is used: the configuration is
    // then read, and Qt's list is made meanwhile (a font asked for waits for it).
    void listFontsForQt();

private:
    std::thread reader_;
};

} // namespace talvinor::platform
