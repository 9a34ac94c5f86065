// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/memorised.h"

#include "geometry/free_point.h"

#include <algorithm>

namespace talvinor::geometry {

namespace {

// Keeps a flat run of saved numbers in step with a list of names. No offsets are stored: the
// functions walk the names in order and add up widths from memorisedWidth to find where a name's
// numbers begin. Those widths come from an object's present state and form, so a point has to be
// forgotten before it dies or changes form, or the offsets of the names after it shift.
constexpr int kRoxyWidth = 3;

// The object a listed name stands for, -1 for Roxy.
int listedObject(const FigureModel& m, std::string_view name) {
    return name == "Roxy" ? -1 : m.find(name);
}

} // namespace

int memorisedWidth(const FigureModel& m, std::string_view name) {
    if (name == "Roxy")
        return kRoxyWidth;
    int i = m.find(name);
    if (i < 0)
        return -1;
    const Object& o = m.objects[static_cast<std::size_t>(i)];
    // An object owned by a macro or built from others has no parameters to save, so it counts as
    // not memorisable.
    if (!o.alive || o.macroOwner >= 0 || !isFree(o.cons.form))
        return -1;
    return parameterCount(o.cons.form);
}

std::size_t memorisedCount(const FigureModel& m, const std::vector<std::string>& names) {
    std::size_t count = 0;
    for (const std::string& n : names)
        count += static_cast<std::size_t>(std::max(memorisedWidth(m, n), 0));
    return count;
}

void forgetMemorised(FigureModel& m, std::string_view name) {
    if (!m.dir.cm0)
        return;
    Memorised& mem = *m.dir.cm0;
    // Every entry of that name: a list may name a point twice.
    std::size_t offset = 0;
    for (std::size_t k = 0; k < mem.names.size();) {
        auto width = static_cast<std::size_t>(std::max(memorisedWidth(m, mem.names[k]), 0));
        if (mem.names[k] != name) {
            offset += width;
            ++k;
            continue;
        }
        // With A and B of widths 2 and 1 and values [x, y, t], forgetting B reaches offset 2 and
        // erases t. Neither k nor offset moves after an erase, since the next entry has slid into
        // their place.
        if (mem.hasValues && offset + width <= mem.values.size())
            mem.values.erase(mem.values.begin() + static_cast<std::ptrdiff_t>(offset),
                             mem.values.begin() + static_cast<std::ptrdiff_t>(offset + width));
        mem.names.erase(mem.names.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // A memorised position of nothing has no line to be written in.
    if (mem.names.empty())
        m.dir.cm0.reset();
}

bool restoreMemorised(FigureModel& m) {
    if (!m.dir.cm0 || !m.dir.cm0->hasValues)
        return false;
    const Memorised& mem = *m.dir.cm0;
    std::size_t at = 0;
    for (const std::string& name : mem.names) {
        int width = std::max(memorisedWidth(m, name), 0);
        int i = listedObject(m, name);
        // Roxy resolves to -1 here, so its three numbers are stepped over and not applied.
        if (i >= 0 && at + static_cast<std::size_t>(width) <= mem.values.size()) {
            Object& o = m.objects[static_cast<std::size_t>(i)];
            for (int k = 0; k < width; ++k)
                o.params[k] =
                    boundedParam(o.cons.form, mem.values[at + static_cast<std::size_t>(k)]);
        }
        at += static_cast<std::size_t>(width);
    }
    m.evaluateAll();
    return true;
}

} // namespace talvinor::geometry
