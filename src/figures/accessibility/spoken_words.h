// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/plane.h"

#include <QString>
#include <optional>

namespace talvinor::figures {

// The small words of what the figure says, in French.

// A number with that many decimals and a decimal comma: « 1,5 », « -0,3 »; never « -0,0 ».
QString decimal(double value, int decimals);
// A place of the figure's plane on its grid of centimetres (cmPerUnit in one unit of the
// plane), with one decimal: « 1,5 ; -2,0 ».
QString place(geometry::Vec2 at, double cmPerUnit);
// A length of the plane in centimetres: « 3,25 cm ».
QString centimetres(double length, double cmPerUnit);

// An object's name, kind first (« droite (d) »), with its article: « la droite (d) »,
// « le point A », « l'autre point de la droite (d) ».
QString withArticle(const QString& name);
// The name followed by « construit » agreeing with its kind: « droite (d) construite ».
QString built(const QString& name);
// The letter a named point is known by (« A' » for « point A' »); nothing for a point known by
// what it lies on, or for another object.
std::optional<QString> pointLetter(const QString& name);
// How a point is said in a run of steps: its letter, or its whole name when it has none.
QString shortName(const QString& name);

} // namespace talvinor::figures
