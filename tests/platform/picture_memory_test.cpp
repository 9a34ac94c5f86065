// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_memory.h"
#include "support/paint_counter.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace talvinor::platform {
namespace {

// How many pages of the window's picture are not in memory yet.
long pagesOutOfMemory(QWidget& window) {
    const auto* image = static_cast<const QImage*>(window.backingStore()->paintDevice());
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(image->constBits()) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(image->constBits()) +
                     static_cast<std::uintptr_t>(image->sizeInBytes());
    std::vector<unsigned char> resident((end - begin + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(begin), end - begin, resident.data()) != 0)
        return -1;
    return std::count_if(resident.begin(), resident.end(),
                         [](unsigned char r) { return !(r & 1); });
}

// As at start-up: the window is shown with its updates off, its picture's memory made ready
// while it is laid out, then painted. Each control is painted once, and the picture covers the
// window.
TEST(PictureMemory, TheFirstPaintAfterPaintsEachControlOnce) {
    QWidget window;
    window.resize(400, 300);
    auto* label = new QLabel(QStringLiteral("Activité"), &window);
    label->setGeometry(10, 10, 100, 30);
    testing_support::PaintCounter paints(*label);
    window.setUpdatesEnabled(false);
    window.show();
    QCoreApplication::processEvents();
    {
        PictureMemory memory(window);
        memory.wait();
        EXPECT_EQ(pagesOutOfMemory(window), 0);
    }
    window.setUpdatesEnabled(true);
    window.repaint();
    EXPECT_EQ(paints.paints, 1);
    ASSERT_NE(window.backingStore(), nullptr);
    EXPECT_EQ(window.backingStore()->size(), window.size());
}

// A window not shown has no picture yet: none is made for it.
TEST(PictureMemory, AHiddenWindowIsLeftAlone) {
    QWidget window;
    window.resize(400, 300);
    PictureMemory memory(window);
    memory.wait();
    EXPECT_EQ(window.backingStore(), nullptr);
}

} // namespace
} // namespace talvinor::platform
