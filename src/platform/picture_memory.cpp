// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_memory.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace talvinor::platform {

PictureMemory::PictureMemory(QWidget& window) {
    // On X the picture keeps its memory when it shrinks by less than half; elsewhere its first
    // paint makes it anew, and what is made ready here would be lost.
    QBackingStore* store = window.isVisible() && QGuiApplication::platformName() == u"xcb"
                               ? window.backingStore()
                               : nullptr;
    if (!store)
        return;
    // One row taller than the window: its first paint then finds the size new, paints every
    // control once, as a first paint does, and keeps this memory.
    store->resize(window.size() + QSize(0, 1));
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto* image = static_cast<const QImage*>(device);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(image->constBits()) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(image->constBits()) +
                     static_cast<std::uintptr_t>(image->sizeInBytes());
    // The kernel maps the pages writable without touching what they hold, and only reports an
    // error if the picture is gone meanwhile or it cannot do it: a paint then takes the pages as
    // before. A paint may run meanwhile; it takes the pages not ready yet itself.
    preparer_ = std::thread([start, end] {
        madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
    });
}

PictureMemory::~PictureMemory() {
    if (preparer_.joinable())
        preparer_.join();
}

} // namespace talvinor::platform
