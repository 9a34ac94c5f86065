#pragma once

#include "figures/figure_control.h"
#include "figures/scripts/figure_scripts.h"

#include <QString>
#include <memory>

namespace talvinor::figures::testing_support {

// The control holding figure n's embedded script, shown offscreen at the given pixel size;
// null while that script or the engine cannot give a figure yet.
inline std::unique_ptr<FigureControl> loadedFigure(int n, QSize size) {
    const std::string_view script = scripts::figureScript(n);
    if (script.empty())
        return nullptr;
    auto control = std::make_unique<FigureControl>();
    control->resize(size);
    control->setTextedelafigure(
        QString::fromUtf8(script.data(), static_cast<qsizetype>(script.size())));
    if (control->engineFigure().freePoints().empty())
        return nullptr;
    control->show();
    return control;
}

} // namespace talvinor::figures::testing_support
