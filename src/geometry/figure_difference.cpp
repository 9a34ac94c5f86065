// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/figure_difference.h"

#include <cstring>

namespace talvinor::geometry {

namespace {

// Bit for bit: 0 and -0 differ, and so would two NaN of different payloads.
bool same(double a, double b) {
    // Comparing the bytes, since == would take 0 and -0 as equal and call a NaN different from
    // itself.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool same(Vec2 a, Vec2 b) {
    return same(a.x, b.x) && same(a.y, b.y);
}

bool sameLabel(const std::optional<std::vector<LabelRun>>& a,
               const std::optional<std::vector<LabelRun>>& b) {
    if (a.has_value() != b.has_value())
        return false;
    // Presence is equal by now, so both labels are absent here, and past this line both can be
    // dereferenced.
    if (!a)
        return true;
    if (a->size() != b->size())
        return false;
    for (std::size_t k = 0; k < a->size(); ++k)
        if ((*a)[k].kind != (*b)[k].kind || (*a)[k].text != (*b)[k].text)
            return false;
    return true;
}

bool sameGeometry(const DrawItem& a, const DrawItem& b) {
    // The vertex counts are compared before the loop below, which indexes both lists with one
    // counter.
    if (!same(a.p1, b.p1) || !same(a.p2, b.p2) || !same(a.centre, b.centre) ||
        !same(a.radius, b.radius) || !same(a.startAngle, b.startAngle) || !same(a.sweep, b.sweep) ||
        a.vertices.size() != b.vertices.size())
        return false;
    for (std::size_t k = 0; k < a.vertices.size(); ++k)
        if (!same(a.vertices[k], b.vertices[k]))
            return false;
    return true;
}

} // namespace

// Objects are paired by their place in drawItems(), not looked up by name, so the same objects in
// another order count as a difference. The first one met is returned.
std::string drawnDifference(const Figure& a, const Figure& b) {
    auto x = a.drawItems();
    auto y = b.drawItems();
    // Equal sizes are also what lets y be indexed by the positions of x below.
    if (x.size() != y.size())
        return std::to_string(x.size()) + " objets dessinables contre " + std::to_string(y.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].name != y[i].name)
            return "« " + x[i].name + " » contre « " + y[i].name + " »";
        if (x[i].kind != y[i].kind || x[i].defined != y[i].defined)
            return "« " + x[i].name + " » change de nature ou d'existence";
        // The geometry of an undefined object means nothing, so it is not compared; the check
        // above has made sure that both are defined or neither is.
        if (x[i].defined && !sameGeometry(x[i], y[i]))
            return "« " + x[i].name + " » change de place";
        if (!sameLabel(x[i].label, y[i].label))
            return "« " + x[i].name + " » change d'étiquette";
    }
    return {};
}

} // namespace talvinor::geometry
