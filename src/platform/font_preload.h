#pragma once

#include <thread>

namespace talvinor::platform {

// Reads the system's font configuration and opens the window's own font on a helper thread,
// while the window is built on the main one, so that the first text the window measures does
// not wait for it. The thread touches nothing of the program's own; destroying the returned
// thread waits for it to end. Call once the application object exists.
std::jthread preloadFonts();

} // namespace talvinor::platform
