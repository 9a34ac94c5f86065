// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/accessibility/point_place.h"

#include "figures/accessibility/plane_math.h"
#include "figures/accessibility/spoken_words.h"

#include <algorithm>
#include <map>

namespace talvinor::figures {

namespace {

// Places the figure computes apart from each other agree to far better than this.
constexpr double samePlace = 1e-6;

// Compares keys rather than spoken names, so two objects that sound alike stay distinct between
// steps.
bool among(const std::vector<std::pair<std::string, QString>>& on, const std::string& key) {
    return std::any_of(on.begin(), on.end(), [&](const auto& o) { return o.first == key; });
}

} // namespace

std::optional<PointPlace> placeOf(const geometry::Figure& figure,
                                  const std::vector<geometry::DrawItem>& items,
                                  const FigureObjects& objects, const std::string& freePoint,
                                  double tolerance) {
    const auto handle = figure.freePoint(freePoint);
    const FigureObject* seen = objects.find(freePoint);
    if (!handle || !handle->defined || !seen)
        return std::nullopt;
    // Pointers into items, good for this call; when a name occurs twice, emplace keeps the first.
    std::map<std::string, const geometry::DrawItem*> byName;
    for (const geometry::DrawItem& item : items)
        byName.emplace(item.name, &item);
    // The drawn place comes from the object the point is seen as, whose key may differ from
    // freePoint; the handle keeps the free point's own position. Their gap decides snapped below.
    const auto drawn = byName.find(seen->key);
    if (drawn == byName.end() || !drawn->second->defined)
        return std::nullopt;
    PointPlace out{seen->name, drawn->second->p1, handle->position, false, {},
                   {},         objects.cmPerUnit};
    out.snapped = length(minus(out.at, out.handle)) > samePlace;
    for (const FigureObject& object : objects.objects) {
        // The point itself would lie at distance zero from itself, so it is left out along with
        // the texts.
        if (object.text || object.key == seen->key)
            continue;
        const auto item = byName.find(object.key);
        if (item == byName.end())
            continue;
        const auto d = distanceTo(*item->second, out.at);
        if (d && *d <= tolerance)
            out.on.emplace_back(object.key, object.name);
        // Kept whatever the distance: stepWords searches this list for what pulled the point when
        // no newly reached object explains it.
        if (item->second->kind == geometry::ObjectKind::Point && item->second->defined)
            out.points.emplace_back(object.name, item->second->p1);
    }
    return out;
}

QString stepWords(const PointPlace& before, const PointPlace& now, bool fine, double tolerance) {
    const QString who = shortName(now.name);
    // Handles are compared, not drawn places: a handle that moves while the drawn point stays put
    // still gets its place spoken.
    if (length(minus(before.handle, now.handle)) <= samePlace)
        return fine ? QStringLiteral("pas plus loin")
                    : who + QStringLiteral(" ne va pas plus loin");
    const QString where = place(now.at, now.cmPerUnit);
    QString out = fine ? where : who + u' ' + where;
    // True on the step where the pull begins, so a point that stays snapped does not repeat «
    // aimanté ». The first newly reached object takes the word and clears the flag; a second one
    // reached in the same step is said with a plain « sur ».
    bool pulled = now.snapped && !before.snapped;
    for (const auto& [key, name] : now.on) {
        if (among(before.on, key))
            continue;
        out += (pulled ? QStringLiteral(u", aimanté sur ") : QStringLiteral(", sur ")) +
               withArticle(name);
        pulled = false;
    }
    // Still set when no object was newly reached. The earlier step's points are then searched in
    // order, and without a match « aimanté » stands alone.
    if (pulled) {
        // Onto a point that was there before the step, if one was.
        const auto target =
            std::find_if(before.points.begin(), before.points.end(), [&](const auto& p) {
                return length(minus(p.second, now.at)) <= tolerance;
            });
        out += QStringLiteral(u", aimanté");
        if (target != before.points.end())
            out += QStringLiteral(" sur ") + withArticle(target->first);
    }
    // What is left comes last. An object missing from now.on counts as left, whether the point
    // moved off it or it is no longer there.
    for (const auto& [key, name] : before.on) {
        if (!among(now.on, key))
            out += QStringLiteral(", quitte ") + withArticle(name);
    }
    return out;
}

} // namespace talvinor::figures
