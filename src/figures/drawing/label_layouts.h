// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/drawing/label_text.h"
#include "geometry/figure.h"

#include <QFont>
#include <string>
#include <unordered_map>

namespace talvinor::figures {

// Tells apart the texts a label can show: its name, or the pieces of its replacement text.
std::string labelTextKey(const geometry::DrawItem& item);

// The labels of a figure laid out once and kept while their text and font stay the same:
// laying a text out asks the font for the advance of every piece, which a drag would otherwise
// repeat for every label at every step.
class LabelLayouts {
public:
    // The label the point shows, or null when it shows none (see pointLabel). Valid until the
    // next call.
    const LabelText* of(const geometry::DrawItem& item, const QFont& font);

    // The cache is bounded: past this many texts it starts afresh.
    static constexpr std::size_t capacity = 128;

private:
    QFont font_;
    std::unordered_map<std::string, LabelText> layouts_;
};

} // namespace talvinor::figures
