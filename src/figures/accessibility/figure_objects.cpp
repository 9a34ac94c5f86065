// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/accessibility/figure_objects.h"

#include "figures/drawing/figure_palette.h"
#include "figures/engine_text.h"
#include "figures/interaction/point_picker.h"
#include "figures/tools/construction_picker.h"

#include <QLineF>
#include <algorithm>
#include <optional>

namespace talvinor::figures {

namespace {

using geometry::DrawItem;
using geometry::ObjectKind;

bool forbidden(const geometry::Figure& figure, const std::string& name) {
    const auto& list = figure.access().accessForbidden;
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool isNotation(const std::string& name) {
    return !name.empty() && (name.front() == '[' || name.front() == '(');
}

// The names the figure's author gives to construction objects: a small letter and two digits
// or more ("a13", "h00"); a pupil's names are proposed otherwise ("d1", "c1", "A'").
bool authorsName(const std::string& name) {
    if (name.size() < 3 || name[0] < 'a' || name[0] > 'z')
        return false;
    return std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool hiddenName(const geometry::Figure& figure, const std::string& name) {
    return forbidden(figure, name) || authorsName(name);
}

// Known only by names the figure keeps for itself, which the pupil never sees.
bool internal(const DrawItem& item, const geometry::Figure& figure) {
    if (hiddenName(figure, item.name))
        return true;
    const auto points = notationPoints(item.name, figure);
    return std::any_of(points.begin(), points.end(),
                       [&](const std::string& p) { return hiddenName(figure, p); });
}

std::optional<QString> kindWord(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Line:
        return QStringLiteral("droite");
    case ObjectKind::Segment:
        return QStringLiteral("segment");
    case ObjectKind::Ray:
        return QStringLiteral("demi-droite");
    case ObjectKind::Circle:
        return QStringLiteral("cercle");
    case ObjectKind::Arc:
        return QStringLiteral("arc");
    case ObjectKind::Polygon:
        return QStringLiteral("polygone");
    default:
        return std::nullopt;
    }
}

// A line or a circle is written (d), (c); notations and other objects as they are.
QString curveName(const DrawItem& item, const QString& word, const geometry::Figure& figure) {
    if (internal(item, figure))
        return word;
    const QString name = fromEngine(item.name);
    const bool bracketed = !isNotation(item.name) &&
                           (item.kind == ObjectKind::Line || item.kind == ObjectKind::Circle);
    return word + u' ' + (bracketed ? u'(' + name + u')' : name);
}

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
    return out.simplified();
}

bool markShown(const DrawItem& item) {
    return item.style.mark != geometry::PointMark::None && !isWhite(item.style);
}

QRectF pointBox(QPointF at, const SceneMetrics& metrics) {
    const double r = metrics.pickRadius;
    return {at.x() - r, at.y() - r, 2 * r, 2 * r};
}

} // namespace

const FigureObject* FigureObjects::find(const std::string& nameOrNotation) const {
    const auto seen = seenAs.find(nameOrNotation);
    const std::string& key = seen == seenAs.end() ? nameOrNotation : seen->second;
    const auto at = std::find_if(objects.begin(), objects.end(),
                                 [&](const FigureObject& o) { return o.key == key; });
    return at == objects.end() ? nullptr : &*at;
}

FigureObjects figureObjects(const geometry::Figure& figure, const std::vector<DrawItem>& items,
                            const ViewMapping& view, QSizeF size, const SceneMetrics& metrics) {
    // The points that show their name, where they stand: the other points are seen as them.
    struct Named {
        std::string key;
        QPointF at;
    };
    std::vector<Named> named;
    for (const DrawItem& item : items) {
        if (item.kind == ObjectKind::Point && item.defined && !item.style.hidden &&
            pointLabel(item, metrics.font) && !(item.label && !markShown(item)))
            named.push_back({item.name, view.toPixel(item.p1)});
    }
    const double reach = standInReach(view);
    const auto namedNear = [&](QPointF at) -> std::optional<std::string> {
        const Named* best = nullptr;
        double bestDistance = reach;
        for (const Named& n : named) {
            const double d = QLineF(n.at, at).length();
            if (d <= bestDistance) {
                bestDistance = d;
                best = &n;
            }
        }
        return best ? std::optional(best->key) : std::nullopt;
    };

    // Names of lines and circles, to leave out the labels that only repeat them.
    std::vector<QString> curveLabels;
    for (const DrawItem& item : items) {
        if (item.defined && !item.style.hidden && !isNotation(item.name) &&
            (item.kind == ObjectKind::Line || item.kind == ObjectKind::Circle))
            curveLabels.push_back(u'(' + fromEngine(item.name) + u')');
    }

    FigureObjects out;
    const QRectF inView(QPointF(0, 0), size);
    for (const DrawItem& item : items) {
        if (!item.defined || item.style.hidden)
            continue;
        if (item.kind != ObjectKind::Point) {
            const auto word = kindWord(item.kind);
            if (!word)
                continue;
            const QPainterPath outline = objectOutline(item, view, size, metrics.pickRadius);
            const double pad = std::max(1.0, metrics.lineWidth);
            out.objects.push_back({item.name, curveName(item, *word, figure), false, false,
                                   outline.boundingRect().adjusted(-pad, -pad, pad, pad)});
            continue;
        }
        const QPointF at = view.toPixel(item.p1);
        const auto label = pointLabel(item, metrics.font);
        if (label && item.label && !markShown(item)) {
            // A label point: the text it shows stands alone in the figure.
            const QString words = labelWords(*item.label);
            if (words.isEmpty() ||
                std::find(curveLabels.begin(), curveLabels.end(), words) != curveLabels.end())
                continue;
            out.objects.push_back({item.name, words, true, false,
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
            out.seenAs[item.name] = *under;
            continue;
        }
        // Its name is not written: it is a point, no more.
        if (markShown(item) && inView.contains(at))
            out.objects.push_back(
                {item.name, QStringLiteral("point"), false, false, pointBox(at, metrics)});
    }

    for (const geometry::FreePoint& point : movablePoints(figure, items)) {
        for (FigureObject& object : out.objects) {
            if (&object == out.find(point.name))
                object.movable = true;
        }
    }
    return out;
}

} // namespace talvinor::figures
