// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/drawing/scene.h"
#include "figures/drawing/view_mapping.h"
#include "geometry/figure.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <map>
#include <string>
#include <vector>

namespace talvinor::figures {

// One thing of the figure as assistive technology presents it: a point, a line, a circle…
// named with its kind and its name as the figure writes it ("point A'", "droite (d)",
// "segment [AB]"), or a text the figure shows.
struct FigureObject {
    std::string key; // the engine's name or notation of the object drawn
    QString name;
    bool text = false;
    bool movable = false; // the keyboard moves a free point seen here
    QRectF box;           // in the control's pixels
};

// What the figure shows, in its own order, and which of those things the figure's names stand
// for: a free point or a handle seen through a drawn point is known by that point.
struct FigureObjects {
    std::vector<FigureObject> objects;
    // Engine name or notation -> key of the object it is seen as.
    std::map<std::string, std::string> seenAs;
    // The centimetres its texts quote in one unit of the figure's plane (see grid_unit.h).
    double cmPerUnit = 1.0;

    // The object standing for that name or notation, or null.
    const FigureObject* find(const std::string& nameOrNotation) const;
};

// Every visible object of the figure: drawn points (a point whose name is not drawn counts as
// the named point it stands under, or is a point without a name), lines, segments, rays,
// circles, arcs and polygons (an object known only by the figure's own hidden names is given
// its kind alone), and the texts that label points show in place of a name (a text that only
// repeats the name of a line or circle in parentheses is left out).
FigureObjects figureObjects(const geometry::Figure& figure,
                            const std::vector<geometry::DrawItem>& items, const ViewMapping& view,
                            QSizeF size, const SceneMetrics& metrics);

} // namespace talvinor::figures
