// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_memory.h"
#include "support/paint_counter.h"
#include "support/settle.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace talvinor::platform {
namespace {

const QImage& pictureOf(QWidget& window) {
    return *static_cast<const QImage*>(window.backingStore()->paintDevice());
}

// How many pages of a picture are not in memory.
long pagesOutOfMemory(const QImage& image) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(image.constBits()) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(image.constBits()) +
                     static_cast<std::uintptr_t>(image.sizeInBytes());
    std::vector<unsigned char> resident((end - begin + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(begin), end - begin, resident.data()) != 0)
        return -1;
    return std::count_if(resident.begin(), resident.end(),
                         [](unsigned char r) { return !(r & 1); });
}

// As at start-up on X: the window is shown with its updates off, its picture's memory made
// ready while it is laid out, then painted. Each control is painted once, into that memory.
TEST(PictureMemory, TheFirstPaintPaintsEachControlOnceIntoTheMemoryMadeReady) {
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "the window's picture keeps its memory on X only";
    QWidget window;
    window.resize(400, 300);
    auto* label = new QLabel(QStringLiteral("Activité"), &window);
    label->setGeometry(10, 10, 100, 30);
    testing_support::PaintCounter paints(*label);
    window.setUpdatesEnabled(false);
    window.show();
    ASSERT_TRUE(testing_support::settle([&] { return window.windowHandle()->isExposed(); }));
    const uchar* ready = nullptr;
    {
        const PictureMemory memory(window);
        ready = pictureOf(window).constBits();
    }
    EXPECT_EQ(pagesOutOfMemory(pictureOf(window)), 0);
    window.setUpdatesEnabled(true);
    window.repaint();
    EXPECT_EQ(paints.paints, 1);
    EXPECT_EQ(window.backingStore()->size(), window.size());
    EXPECT_EQ(pictureOf(window).constBits(), ready);
}

// A window not shown has no picture yet: none is made for it.
TEST(PictureMemory, AHiddenWindowIsLeftAlone) {
    QWidget window;
    window.resize(400, 300);
    { const PictureMemory memory(window); }
    EXPECT_EQ(window.backingStore(), nullptr);
}

} // namespace
} // namespace talvinor::platform
