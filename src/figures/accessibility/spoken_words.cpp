// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/accessibility/spoken_words.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace talvinor::figures {

namespace {

// Turns measures and object names into spoken French. Names are plain strings whose first word
// decides the grammar: grammarOf looks that word up here, and withArticle and built choose article
// and agreement from the row found. Numbers all pass through decimal, which gives places and
// lengths the same rounding and comma.
struct KindGrammar {
    const char16_t* word; // the first word of the name
    const char16_t* article;
    bool feminine;
};

// Each article carries its own spacing, so the elided « l' » joins the word directly.
constexpr std::array<KindGrammar, 10> grammar{{
    {u"point", u"le ", false},
    {u"segment", u"le ", false},
    {u"cercle", u"le ", false},
    {u"droite", u"la ", true},
    {u"demi-droite", u"la ", true},
    {u"bissectrice", u"la ", true},
    {u"marque", u"la ", true},
    {u"angle", u"l'", false},
    {u"arc", u"l'", false},
    {u"autre", u"l'", false},
}};

// Compares the whole first word; null for a word without a row, which leaves the name without
// article and « construit » masculine.
const KindGrammar* grammarOf(const QString& name) {
    const QString first = name.section(u' ', 0, 0);
    const auto at = std::find_if(grammar.begin(), grammar.end(), [&](const KindGrammar& g) {
        return first == QString::fromUtf16(g.word);
    });
    return at == grammar.end() ? nullptr : &*at;
}

const QString pointWord = QStringLiteral("point ");

} // namespace

QString decimal(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding first turns -0.04 at one decimal into -0.0, which the next test replaces by plain
    // zero.
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0.0)
        rounded = 0.0; // no « -0,0 »
    return QString::number(rounded, 'f', decimals).replace(u'.', u',');
}

QString place(geometry::Vec2 at, double cmPerUnit) {
    // At 2 cm per unit, (0.75, 1) reads « 1,5 ; 2,0 ».
    return decimal(at.x * cmPerUnit, 1) + QStringLiteral(" ; ") + decimal(at.y * cmPerUnit, 1);
}

QString centimetres(double length, double cmPerUnit) {
    return decimal(length * cmPerUnit, 2) + QStringLiteral(u"\u00A0cm");
}

QString withArticle(const QString& name) {
    const KindGrammar* g = grammarOf(name);
    return g ? QString::fromUtf16(g->article) + name : name;
}

QString built(const QString& name) {
    const KindGrammar* g = grammarOf(name);
    return name + (g && g->feminine ? QStringLiteral(" construite") : QStringLiteral(" construit"));
}

std::optional<QString> pointLetter(const QString& name) {
    if (!name.startsWith(pointWord))
        return std::nullopt;
    const QString rest = name.mid(pointWord.size());
    // « point B » gives « B », but « point de la droite (d) » contains a further space and has no
    // letter; shortName then keeps it whole.
    if (rest.isEmpty() || rest.contains(u' '))
        return std::nullopt;
    return rest;
}

QString shortName(const QString& name) {
    return pointLetter(name).value_or(name);
}

} // namespace talvinor::figures
