// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/accessibility/figure_objects.h"

#include "figures/accessibility/grid_unit.h"
#include "figures/accessibility/pupil_names.h"
#include "figures/drawing/figure_palette.h"
#include "figures/engine_text.h"
#include "figures/interaction/point_picker.h"
#include "figures/tools/construction_picker.h"

#include <QLineF>
#include <algorithm>
#include <map>
#include <optional>

namespace talvinor::figures {

namespace {

using geometry::DrawItem;
using geometry::ObjectKind;

// A label's runs as words: the hat of an angle is said « angle ».
QString labelWords(const std::vector<geometry::LabelRun>& runs) {
    QString out;
    for (const geometry::LabelRun& run : runs) {
        if (run.kind == geometry::LabelRun::Kind::Hat)
            out += QStringLiteral(" angle ") + fromEngine(run.hatPoints[0]) +
                   fromEngine(run.hatPoints[1]) + fromEngine(run.hatPoints[2]) + u' ';
        else
            out += fromEngine(run.text);
    }
    // A hat adds a space on both sides, so its words never stick to the runs around it;
    // simplified() then trims the ends and folds doubled spaces. A hat on A, B, C followed by « =
    // 40° » reads « angle ABC = 40° ». A label made only of blanks comes out empty, which
    // figureObjects tests for.
    return out.simplified();
}

// A white mark counts as none. This is what separates a point with a label beside it from a label
// that stands alone as a text.
bool markShown(const DrawItem& item) {
    return item.style.mark != geometry::PointMark::None && !isWhite(item.style);
}

QRectF pointBox(QPointF at, const SceneMetrics& metrics) {
    const double r = metrics.pickRadius;
    return {at.x() - r, at.y() - r, 2 * r, 2 * r};
}

} // namespace

const FigureObject* FigureObjects::find(const std::string& nameOrNotation) const {
    // One hop only: the value found in seenAs must itself be the key of an object, not another
    // alias. A name without an entry is tried as a key directly. The pointer returned leads into
    // the vector, so adding objects may invalidate it.
    const auto seen = seenAs.find(nameOrNotation);
    const std::string& key = seen == seenAs.end() ? nameOrNotation : seen->second;
    const auto at = std::find_if(objects.begin(), objects.end(),
                                 [&](const FigureObject& o) { return o.key == key; });
    return at == objects.end() ? nullptr : &*at;
}

FigureObjects figureObjects(const geometry::Figure& figure, const std::vector<DrawItem>& items,
                            const ViewMapping& view, QSizeF size, const SceneMetrics& metrics) {
    // The points that show their name and the texts shown in place of points, where they stand.
    std::vector<SeenPoint> named;
    std::vector<SeenText> texts;
    // A pass of its own, before any object is made: a point without a drawn name may come before
    // the named point it stands under, so the second pass needs the complete lists.
    for (const DrawItem& item : items) {
        if (item.kind != ObjectKind::Point || !item.defined || item.style.hidden ||
            !pointLabel(item, metrics.font))
            continue;
        if (item.label && !markShown(item))
            texts.push_back({item.name, labelWords(*item.label), item.p1});
        else
            named.push_back(
                {item.name, item.label ? labelWords(*item.label) : fromEngine(item.name), item.p1});
    }
    const double reach = standInReach(view);
    const auto namedNear = [&](QPointF at) -> std::optional<std::string> {
        const SeenPoint* best = nullptr;
        double bestDistance = reach;
        for (const SeenPoint& n : named) {
            const double d = QLineF(view.toPixel(n.at), at).length();
            // Distances are in pixels, and bestDistance starts at the reach, so a point beyond it
            // never matches. A point exactly at the reach still counts, and between two equally
            // near the later one wins.
            if (d <= bestDistance) {
                bestDistance = d;
                best = &n;
            }
        }
        return best ? std::optional(best->key) : std::nullopt;
    };
    const PupilNames names(figure, items, named, texts);

    FigureObjects out;
    out.seenAs = names.seenAs();
    // Points that show no name are told apart by « autre » when they lie on the same object.
    std::map<QString, int> sameName;
    const QRectF inView(QPointF(0, 0), size);
    for (const DrawItem& item : items) {
        if (!item.defined || item.style.hidden)
            continue;
        if (item.kind != ObjectKind::Point) {
            const auto name = names.of(item.name);
            if (!name)
                continue;
            const QPainterPath outline = objectOutline(item, view, size, metrics.pickRadius);
            // The margin is at least one pixel on each side, so even a flat outline gets a box
            // with some width and height.
            const double pad = std::max(1.0, metrics.lineWidth);
            out.objects.push_back({item.name, *name, false, false,
                                   outline.boundingRect().adjusted(-pad, -pad, pad, pad)});
            continue;
        }
        const QPointF at = view.toPixel(item.p1);
        const auto label = pointLabel(item, metrics.font);
        if (label && item.label && !markShown(item)) {
            // A label point: the text it shows stands alone in the figure.
            const SeenText text{item.name, labelWords(*item.label), item.p1};
            // An empty text would be an object with nothing to say, and one that repeats a name
            // would be heard twice.
            if (text.words.isEmpty() || names.repeatsAName(text))
                continue;
            out.objects.push_back({item.name, text.words, true, false,
                                   labelBoxAround(*label, item.style, metrics).translated(at)});
            continue;
        }
        if (label) {
            const QString shown = item.label ? labelWords(*item.label) : fromEngine(item.name);
            out.objects.push_back(
                {item.name, QStringLiteral("point ") + shown, false, false, pointBox(at, metrics)});
            continue;
        }
        // A point whose name is not drawn is the named point it stands under, if any.
        if (const auto under = namedNear(at)) {
            // The named point gets its own object under this key in the same pass, whether before
            // or after this item, so find() leads from the unnamed point to it.
            out.seenAs[item.name] = *under;
            continue;
        }
        // Its name is not written: it is a point of what it lies on.
        if (markShown(item) && inView.contains(at)) {
            // Only points without a name are dropped when outside the view; named ones keep their
            // object wherever they stand.
            const QString on = names.pointOn(item.p1).value_or(QStringLiteral("point sans nom"));
            // The count is kept per wording: the first is « point sans nom », and the second and
            // third are both « autre point sans nom ». Their keys still tell them apart.
            const QString name = sameName[on]++ == 0 ? on : QStringLiteral("autre ") + on;
            out.objects.push_back({item.name, name, false, false, pointBox(at, metrics)});
        }
    }

    // Done once the objects and aliases are complete, since find() reads both. A free point seen
    // through a drawn one makes the drawn one movable; one that stands for no object gives null
    // and marks nothing.
    for (const geometry::FreePoint& point : movablePoints(figure, items)) {
        for (FigureObject& object : out.objects) {
            if (&object == out.find(point.name))
                object.movable = true;
        }
    }
    // Comes last because the unit is read from the texts and point names gathered above.
    out.cmPerUnit = centimetresPerUnit(out, items);
    return out;
}

} // namespace talvinor::figures
