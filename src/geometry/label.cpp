// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/label.h"

#include "geometry/text_util.h"

#include <charconv>
#include <cmath>

namespace talvinor::geometry {

namespace {

// Turns a label's markup into display runs. resolveLabel scans the text from left to right,
// cutting it at each backslash: plain stretches and the digits from valueText go through
// appendText, while an angle mark is pushed as a run of its own. appendText extends the last run
// if it holds text and opens a new one otherwise, so neighbouring pieces merge and an empty piece
// adds no run.
void appendText(std::vector<LabelRun>& runs, std::string_view s) {
    if (s.empty())
        return;
    if (runs.empty() || runs.back().kind != LabelRun::Kind::Text)
        runs.push_back(LabelRun{});
    runs.back().text += s;
}

// Fixed notation of a huge value can overflow the buffer; the result is then empty, not cut short.
std::string valueText(double v, int decimals) {
    char buffer[64];
    auto [ptr, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return {};
    std::string s(buffer, ptr);
    for (char& c : s)
        if (c == '.')
            c = ',';
    // Rounding can leave a sign on a zero: -0.004 with 2 decimals gives "-0,00", which holds only
    // '-', '0' and ',', so the sign goes. "-0,01" keeps it.
    if (s.starts_with("-") && s.find_first_not_of("-0,") == std::string::npos)
        s.erase(0, 1); // no "-0,00"
    return s;
}

bool isPoint(const Object& o) {
    return o.kind == ObjectKind::Point;
}

} // namespace

std::vector<LabelRun> resolveLabel(std::string_view text, const FigureModel& model) {
    std::vector<LabelRun> runs;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t slash = text.find('\\', i);
        if (slash == std::string_view::npos) {
            appendText(runs, text.substr(i));
            break;
        }
        appendText(runs, text.substr(i, slash - i));
        std::string_view rest = text.substr(slash);
        std::size_t close = rest.find(")\\");
        bool isVal = rest.starts_with("\\val(");
        bool isHat = rest.starts_with("\\hat(");
        // A backslash that opens no complete mark stays as ordinary text, and the scan resumes
        // just after it, so "a\b" comes out unchanged as one run.
        if ((!isVal && !isHat) || close == std::string_view::npos) {
            appendText(runs, "\\");
            i = slash + 1;
            continue;
        }
        // Both openings are 5 characters long. For "\val(N,2)\" close is 8, inner is "N,2", and i
        // moves 10 past the slash, beyond the closing pair.
        std::string_view inner = rest.substr(5, close - 5);
        i = slash + close + 2;
        if (isVal) {
            std::size_t comma = inner.find(',');
            std::string_view name = trim(inner.substr(0, comma));
            int decimals = 2;
            if (comma != std::string_view::npos) {
                auto k = parseNumber(trim(inner.substr(comma + 1)));
                // A missing, unreadable or out-of-range count leaves the default of 2; a fraction
                // is truncated.
                if (k && *k >= 0 && *k <= 15)
                    decimals = static_cast<int>(*k);
            }
            int n = model.find(name);
            // An unknown name or an undefined value shows nothing, and the text around it joins
            // up.
            if (n >= 0 && model.objects[static_cast<std::size_t>(n)].value.defined)
                appendText(runs, valueText(model.objects[static_cast<std::size_t>(n)].value.number,
                                           decimals));
            continue;
        }
        std::vector<int> points;
        LabelRun hat;
        hat.kind = LabelRun::Kind::Hat;
        if (splitNames(inner, 3, model, nullptr, isPoint, points)) {
            for (int k = 0; k < 3; ++k)
                hat.hatPoints[k] =
                    model.objects[static_cast<std::size_t>(points[static_cast<std::size_t>(k)])]
                        .name;
        } else if (inner.size() == 3) {
            // Letters that are not points of the figure ("xOy" with x and y as labels).
            for (int k = 0; k < 3; ++k)
                hat.hatPoints[k] = std::string(1, inner[static_cast<std::size_t>(k)]);
        } else {
            // Neither three points nor three characters: the inner text is kept without its
            // markers.
            appendText(runs, inner);
            continue;
        }
        hat.text = std::string(inner);
        runs.push_back(std::move(hat));
    }
    return runs;
}

} // namespace talvinor::geometry
