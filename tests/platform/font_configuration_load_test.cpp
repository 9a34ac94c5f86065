// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_configuration_load.h"

#include <QFontDatabase>
#include <QStringList>
#include <gtest/gtest.h>

namespace talvinor::platform {
namespace {

// The program's font is among those Qt lists once the load that made its list is over, and a
// load whose list was never asked for ends without waiting on anything else.
TEST(FontConfigurationLoad, QtListsTheInstalledFontsAndTheLoadEnds) {
    { const FontConfigurationLoad unused; }
    {
        FontConfigurationLoad load;
        load.listFontsForQt();
    }
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Comic Neue")));
}

} // namespace
} // namespace talvinor::platform
