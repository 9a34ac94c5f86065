// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/spoken_text.h"

namespace talvinor::notation {

namespace {

const QString angleWord = QStringLiteral("angle");

// Letters, digits and primes make up the name of a point ("A", "A'", "x").
bool inPointName(QChar c) {
    return c.isLetterOrNumber() || c == u'\'';
}

// The hat stands over the vertex, the second of the angle's three letters: « angle » goes
// before the first one, unless the words just before already say it ("l'angle x^Oy").
void announceAngle(QString& out) {
    qsizetype start = out.size();
    while (start > 0 && inPointName(out[start - 1]))
        --start;
    const QString before = out.left(start).trimmed();
    if (before.endsWith(angleWord, Qt::CaseInsensitive))
        return;
    out.insert(start, angleWord + u' ');
}

// Words set among signs keep one blank on each side.
void appendWord(QString& out, const QString& word, QChar next) {
    if (!out.isEmpty() && !out.back().isSpace())
        out += u' ';
    out += word;
    if (!next.isNull() && !next.isSpace())
        out += u' ';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

QString spokenText(const QString& markup, PanelRules rules) {
    QString out;
    const qsizetype n = markup.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = markup[i];
        const QChar next = i + 1 < n ? markup[i + 1] : QChar();
        if (rules.strokedGreaterSigns && c == u'>') {
            if (next == u'=') {
                out += QChar(0x2265);
                ++i;
            } else {
                out += c;
            }
            continue;
        }
        switch (c.unicode()) {
        case u'_':
            if (!next.isNull())
                out += next;
            ++i;
            break;
        case u'.':
            out += isDigit(next) ? u',' : u'.';
            break;
        case u'/':
            if (next == u'/') {
                const QChar after = i + 2 < n ? markup[i + 2] : QChar();
                appendWord(out, QStringLiteral(u"parallèle à"), after);
                ++i;
            } else {
                out += c;
            }
            break;
        case u'^':
            announceAngle(out);
            break;
        case u'\r':
            out += u'\n';
            break;
        case 0x00A0:
            out += u' ';
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

} // namespace talvinor::notation
