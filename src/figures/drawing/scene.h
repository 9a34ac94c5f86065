// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/drawing/label_text.h"
#include "figures/drawing/view_mapping.h"
#include "geometry/figure.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace talvinor::figures {

// Sizes of what is drawn, all following the control's height so that a figure looks the same
// at every size of the layout.
struct SceneMetrics {
    QFont font;
    double lineWidth = 1.5;
    double thickRadius = 4.0; // "marque épaisse": a filled disc
    double thinRadius = 3.0;  // "marque fine" and the default mark: a small cross
    double labelGap = 6.0;    // between a point and its name
    double pickRadius = 10.0; // how near the pointer must come to take a point

    static SceneMetrics forHeight(double height);
};

// The figure in pixels, ready to paint: strokes under marks under labels, and the marks of the
// points the pupil moves above everything, so that no text nor other mark ever hides one.
struct Scene {
    struct Stroke {
        QPainterPath path;
        QColor ink;
    };
    struct Mark {
        std::string point;
        QPointF at;
        geometry::PointMark mark = geometry::PointMark::Default;
        QColor ink;
        bool white = false;
        bool raised = false; // a mark of a point the pupil moves
    };
    struct Label {
        std::string point;
        LabelText text;
        QPointF baselineStart;
        QRectF box; // in the control's pixels
        QColor ink;
    };
    std::vector<Stroke> strokes;
    std::vector<Mark> marks;
    std::vector<Label> labels;
};

class LabelLayouts;

// The label's box around its point, relative to the point's pixel.
QRectF labelBoxAround(const LabelText& label, const geometry::Style& style,
                      const SceneMetrics& metrics);

// Lays the drawable items out; hidden and undefined ones are left out, lines run across the
// control or across their clip frame only. With layouts, labels already laid out are reused.
// The points named in raised are those the pupil moves (see Scene).
Scene buildScene(const std::vector<geometry::DrawItem>& items, const ViewMapping& view, QSizeF size,
                 const SceneMetrics& metrics, LabelLayouts* layouts = nullptr,
                 const std::set<std::string>& raised = {});

} // namespace talvinor::figures
