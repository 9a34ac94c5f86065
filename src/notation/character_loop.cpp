// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/character_loop.h"

#include "notation/spoken_text.h"

#include <cmath>

namespace talvinor::notation {

namespace {

constexpr QChar blank = u' ';
const QString blankText = QStringLiteral(" ");
constexpr VbColor hatShadow = platform::vbRgb(192, 192, 192);
constexpr float hatShadowOffset = 15.0f;

// The word the wrap test measures at position i: a lone blank, or everything up to the next
// blank (mark-up included), or the rest of the text.
QString wordAt(const QString& text, qsizetype i) {
    if (text[i] == blank)
        return blankText;
    const qsizetype end = text.indexOf(blank, i);
    return end < 0 ? text.mid(i) : text.mid(i, end - i);
}

// Positions are compared in single precision, as the pen holds them.
bool beyond(double position, float limit) {
    return static_cast<float>(position) > limit;
}

bool mustWrap(const Surface& panel, const QString& word, PanelRules rules) {
    if (word == blankText)
        return false;
    const float limit = panel.ScaleWidth();
    const float end = panel.CurrentX() + panel.TextWidth(word);
    if (beyond(end, limit))
        return true;
    return rules.roomForLongEquals && word.contains(u'=') &&
           beyond(static_cast<double>(end) + 2.16 * static_cast<double>(panel.TextWidth(blankText)),
                  limit);
}

float blankWidth(const Surface& panel) {
    return panel.TextWidth(blankText);
}

void setPenX(Surface& panel, double x) {
    panel.setCurrentX(static_cast<float>(x));
}

void printSubscript(Surface& panel, const QString& next, double fs, float h, float y) {
    panel.setFontSize(std::floor(fs * 1.2) * 0.75);
    panel.setCurrentY(static_cast<float>(y + 0.3 * h));
    panel.Print(next);
    panel.setCurrentY(y);
    panel.setFontSize(fs);
}

void printDegree(Surface& panel, float x) {
    setPenX(panel, x + 0.45 * blankWidth(panel));
    panel.Print(QStringLiteral("°"));
}

void printParallelSign(Surface& panel) {
    const float b = blankWidth(panel);
    panel.setCurrentX(panel.CurrentX() + b);
    panel.Print(QStringLiteral("/"));
    setPenX(panel, panel.CurrentX() - 0.45 * b);
    panel.Print(QStringLiteral("/"));
    panel.setCurrentX(panel.CurrentX() + b);
}

// Two copies of "=", the second d further right, with d of room on each side. The second is only
// a shape, so that the text a reader copies holds one "=".
void printLongEquals(Surface& panel, float x) {
    const double d = 0.72 * blankWidth(panel);
    const double x1 = x + d;
    setPenX(panel, x1);
    panel.Print(QStringLiteral("="));
    setPenX(panel, x1 + d);
    panel.PrintOutline(QStringLiteral("="));
    setPenX(panel, panel.CurrentX() + d);
}

// Grey shadows either side first, then the legs in the fore colour over them. w is the width of
// the marked letter; the pen is left where it was so that letter prints under the apex.
void drawAngleHat(Surface& panel, float x, float y, float w, float h) {
    const double apexX = x + w / 2.0;
    const auto apexY = static_cast<float>(y - h / 4.0);
    const auto legX = static_cast<float>(1.25 * w);
    const auto legY = static_cast<float>(h / 3.0);
    struct Leg {
        double offset;
        float direction;
        std::optional<VbColor> colour;
    };
    const Leg legs[] = {
        {hatShadowOffset, -1.0f, hatShadow},  {hatShadowOffset, 1.0f, hatShadow},
        {-hatShadowOffset, -1.0f, hatShadow}, {-hatShadowOffset, 1.0f, hatShadow},
        {0.0, -1.0f, std::nullopt},           {0.0, 1.0f, std::nullopt},
    };
    for (const Leg& leg : legs)
        panel.Line(static_cast<float>(apexX + leg.offset), apexY, leg.direction * legX, legY,
                   LineEnd::Relative, leg.colour);
    panel.setCurrentX(x);
    panel.setCurrentY(y);
}

// ">" as two arms meeting at mid-height, with the bar of ">=" under the lower arm when
// withBar; a/2 of room before the sign and a after it.
void drawGreaterSign(Surface& panel, float x, float y, float h, bool withBar) {
    const float a = panel.TextWidth(QStringLiteral("a"));
    const float u = panel.TextWidth(QStringLiteral("_"));
    const auto quarter = static_cast<float>(h / 4.0);
    const auto x0 = static_cast<float>(x + a / 2.0);
    panel.setCurrentX(x0);
    panel.Line(x0, static_cast<float>(y + h / 4.0), u, quarter, LineEnd::Relative);
    panel.Line(-u, quarter, LineEnd::Relative);
    if (withBar) {
        panel.setCurrentX(x0);
        panel.setCurrentY(static_cast<float>(panel.CurrentY() + h / 6.0));
        panel.Line(u, -quarter, LineEnd::Relative);
    }
    panel.setCurrentX(x0 + u + a);
    panel.setCurrentY(y);
}

bool isDigit(const QString& character) {
    return character.size() == 1 && character[0] >= u'0' && character[0] <= u'9';
}

} // namespace

void setMarkupText(Surface& panel, const QString& text, double fs, float h, PanelRules rules) {
    panel.addReading(spokenText(text, rules));
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (mustWrap(panel, wordAt(text, i), rules))
            panel.NewLine();
        const float x = panel.CurrentX();
        const float y = panel.CurrentY();
        const QChar c = text[i];
        const QString next = i + 1 < n ? QString(text[i + 1]) : QString();
        if (rules.strokedGreaterSigns && c == u'>') {
            const bool withBar = next == u"=";
            drawGreaterSign(panel, x, y, h, withBar);
            if (withBar)
                ++i;
            continue;
        }
        switch (c.unicode()) {
        case u'_':
            printSubscript(panel, next, fs, h, y);
            ++i;
            break;
        case u'.':
            panel.Print(isDigit(next) ? QStringLiteral(",") : QStringLiteral("."));
            break;
        case u'°':
            printDegree(panel, x);
            break;
        case u'/':
            if (next == u"/") {
                printParallelSign(panel);
                ++i;
            } else {
                panel.Print(QStringLiteral("/"));
            }
            break;
        case u'^':
            drawAngleHat(panel, x, y, next.isEmpty() ? 0.0f : panel.TextWidth(next), h);
            break;
        case u'=':
            printLongEquals(panel, x);
            break;
        default:
            panel.Print(QString(c));
            break;
        }
    }
}

} // namespace talvinor::notation
