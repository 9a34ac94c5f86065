#include "platform/font_preload.h"

#include "platform/fonts.h"

#include <QFontMetricsF>

namespace talvinor::platform {

std::jthread preloadFonts() {
    return std::jthread([] {
        // The font database is shared by all threads and guards itself; the first query here
        // reads the configuration and lists the families once for the whole program.
        const QFontMetricsF metrics(vbFont(QStringLiteral("Comic Sans MS"), 12.0));
        static_cast<void>(metrics.height());
    });
}

} // namespace talvinor::platform
