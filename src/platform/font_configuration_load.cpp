// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_configuration_load.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace talvinor::platform {

FontConfigurationLoad::FontConfigurationLoad() : reader_([] { FcInit(); }) {
}

FontConfigurationLoad::~FontConfigurationLoad() {
    if (reader_.joinable())
        reader_.join();
}

void FontConfigurationLoad::listFontsForQt() {
    // Qt reads the configuration itself if it is not read yet: once is enough.
    if (reader_.joinable())
        reader_.join();
    reader_ = std::thread([] { QFontDatabase::families(); });
}

} // namespace talvinor::platform
