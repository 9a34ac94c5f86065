// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/accessibility/grid_unit.h"

#include "figures/accessibility/plane_math.h"
#include "figures/accessibility/spoken_words.h"

#include <QRegularExpression>

namespace talvinor::figures {

namespace {

// « AB = 3,25 cm », « A'B' = 3 cm »: two point names, a number and the unit.
const QRegularExpression
    quotedLength(QStringLiteral(u"\\b([A-Z]'*)([A-Z]'*)\\s*=\\s*(\\d+(?:,\\d+)?)\\s*cm\\b"));

// Goes from the letter written in a text to the object shown under it, then by key to the drawn
// item that holds its coordinates. An object without a defined point item is passed over and the
// search goes on.
const geometry::DrawItem* pointNamed(const QString& letter, const FigureObjects& objects,
                                     const std::vector<geometry::DrawItem>& items) {
    for (const FigureObject& o : objects.objects) {
        if (pointLetter(o.name) != letter)
            continue;
        for (const geometry::DrawItem& item : items) {
            if (item.name == o.key && item.defined && item.kind == geometry::ObjectKind::Point)
                return &item;
        }
    }
    return nullptr;
}

} // namespace

double centimetresPerUnit(const FigureObjects& objects,
                          const std::vector<geometry::DrawItem>& items) {
    for (const FigureObject& o : objects.objects) {
        if (!o.text)
            continue;
        const auto found = quotedLength.match(o.name);
        if (!found.hasMatch())
            continue;
        const geometry::DrawItem* a = pointNamed(found.captured(1), objects, items);
        const geometry::DrawItem* b = pointNamed(found.captured(2), objects, items);
        const double quoted = found.captured(3).replace(u',', u'.').toDouble();
        if (!a || !b)
            continue;
        const double units = length(minus(a->p1, b->p1));
        // The first usable text sets the unit: « AB = 3,25 cm » with A and B 6.5 units apart gives
        // 0.5. Points that coincide would divide by zero, so such a text is skipped and the next
        // one tried.
        if (units > 1e-9 && quoted > 0.0)
            return quoted / units;
    }
    return 1.0;
}

} // namespace talvinor::figures
