#include "figure_fixture.h"
#include "figures/accessibility/figure_objects.h"

#include <gtest/gtest.h>
#include <iostream>

namespace talvinor::figures {
namespace {

TEST(FigureObjectsProbe, Lists) {
    for (int n = 1; n <= 15; ++n) {
        auto control = testing_support::loadedFigure(n, QSize(600, 400));
        if (!control)
            continue;
        const FigureObjects all =
            figureObjects(control->engineFigure(), control->engineFigure().drawItems(),
                          control->view(), QSizeF(control->size()), control->metrics());
        std::cout << "== " << n << "\n";
        for (const FigureObject& o : all.objects)
            std::cout << "  " << o.key << " | " << o.name.toStdString() << (o.movable ? " *" : "")
                      << (o.text ? " (texte)" : "") << "\n";
    }
}

} // namespace
} // namespace talvinor::figures
