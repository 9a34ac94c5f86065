// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/label_layouts.h"

namespace talvinor::figures {

// Keeps labels laid out between calls. The key tags a plain name with 1, a text run with 2 and an
// angle with 3, so a name and a replacement text with the same letters stay apart;
// LabelLayouts::of looks layouts up by it.
std::string labelTextKey(const geometry::DrawItem& item) {
    if (!item.label)
        return '\x01' + item.name;
    std::string key;
    for (const geometry::LabelRun& run : *item.label) {
        if (run.kind == geometry::LabelRun::Kind::Hat) {
            key += '\x03';
            key += run.hatPoints[0] + '\x04' + run.hatPoints[1] + '\x04' + run.hatPoints[2];
        } else {
            key += '\x02' + run.text;
        }
    }
    return key;
}

const LabelText* LabelLayouts::of(const geometry::DrawItem& item, const QFont& font) {
    if (!showsLabel(item))
        return nullptr;
    // The key leaves the font out, so one cache can only serve one font at a time.
    if (font != font_) {
        layouts_.clear();
        font_ = font;
    }
    std::string key = labelTextKey(item);
    if (const auto found = layouts_.find(key); found != layouts_.end())
        return &found->second;
    if (layouts_.size() >= capacity)
        layouts_.clear();
    return &layouts_.emplace(std::move(key), *pointLabel(item, font)).first->second;
}

} // namespace talvinor::figures
