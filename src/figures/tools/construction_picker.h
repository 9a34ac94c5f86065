// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/drawing/view_mapping.h"
#include "figures/tools/tool_table.h"
#include "geometry/figure.h"

#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace talvinor::figures {

// What a tool may take in the figure: drawn and defined objects of the step's kind, neither
// forbidden by "Objets d'accès interdit" nor predefined; the pupil's own always, and only
// those for the steps that change an object.
bool fitsStep(const geometry::DrawItem& item, PickKind kind, const geometry::Figure& figure,
              const std::set<std::string>& pupilObjects);

// The two point names of a notation "[AB]", "(AB)" or "[AB)", found by trying each split;
// nothing for a name that is no such notation.
std::vector<std::string> notationPoints(const std::string& notation,
                                        const geometry::Figure& figure);

// Whether the object is on the access-forbidden list, under its name or its reversed notation.
bool accessForbidden(const geometry::Figure& figure, const std::string& nameOrNotation);

// Pixels between the pointer and the object as drawn (a line only where it is drawn); nothing
// when the object is not seen in the view of that size.
std::optional<double> pixelDistance(const geometry::DrawItem& item, const ViewMapping& view,
                                    QSizeF size, QPointF pixel);

// The object of the step nearest to the pointer within radius pixels, points before lines
// and curves; picks already made are left out.
std::optional<std::string> pickObject(const std::vector<geometry::DrawItem>& items,
                                      const geometry::Figure& figure,
                                      const std::set<std::string>& pupilObjects, PickKind kind,
                                      const std::vector<std::string>& taken,
                                      const ViewMapping& view, QSizeF size, QPointF pixel,
                                      double radius);

// The objects of the step that the keyboard can offer in turn, in the figure's order: those
// pickObject could take and that are seen in the view of that size.
std::vector<std::string> stepCandidates(const std::vector<geometry::DrawItem>& items,
                                        const geometry::Figure& figure,
                                        const std::set<std::string>& pupilObjects, PickKind kind,
                                        const std::vector<std::string>& taken,
                                        const ViewMapping& view, QSizeF size);

// The object as a path in pixels, for ringing it: a small circle for a point.
QPainterPath objectOutline(const geometry::DrawItem& item, const ViewMapping& view, QSizeF size,
                           double pointRadius);

// A named transformation of the figure that a tool may apply.
struct TransformationChoice {
    std::string name;
    std::string definition; // "symétrie de centre O"
};

// The figure's named transformations that the pupil may use, in the order of its text.
std::vector<TransformationChoice> transformationChoices(const geometry::Figure& figure);

} // namespace talvinor::figures
