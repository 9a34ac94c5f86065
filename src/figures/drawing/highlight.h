// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

namespace talvinor::figures {

// What the interaction wants shown on top of the figure.
struct Highlight {
    enum class Kind { Hover, Drag, Selected };
    Kind kind = Kind::Hover;
    QPointF at;
    // Exact, unlike QPointF's: a sub-pixel move still changes antialiased pixels.
    bool operator==(const Highlight& other) const {
        return kind == other.kind && at.x() == other.at.x() && at.y() == other.at.y();
    }
};

} // namespace talvinor::figures
