// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace talvinor::activities {

// Turns a double into positional decimal text, led by a blank or a minus. texteDecimal lets
// snprintf round to 15 digits, then places the point itself from the exponent; texteNombre drops
// the leading character and cuts what remains.
QString texteDecimal(double valeur) {
    if (!std::isfinite(valeur))
        return QStringLiteral(" ?");
    if (valeur == 0.0)
        return QStringLiteral(" 0");
    // Scientific form gives the 15 significant digits and the exponent; the text is then laid out
    // positionally so that no exponent is ever shown.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(valeur));
    const std::string scientific(buffer);
    const std::size_t ePos = scientific.find('e');
    // Index 1 holds the decimal separator and is left out, so digits is a plain run of figures.
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, ePos - 2);
    const int exponent = std::atoi(scientific.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text;
    if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        // 1500 has digits "15" and exponent 3, so two zeros are added; 12.5 has "125" and exponent
        // 1, hence "12.5".
        if (digits.size() <= integerDigits) {
            text = digits + std::string(integerDigits - digits.size(), '0');
        } else {
            text = digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
        }
    } else {
        text.assign(1, '.');
        // 0.05 has exponent -2, so one zero goes in: ".05".
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    text.insert(text.begin(), valeur < 0.0 ? '-' : ' ');
    return QString::fromLatin1(text);
}

QString texteNombre(double valeur, int maxChars) {
    if (!std::isfinite(valeur))
        return QStringLiteral("?");
    return texteDecimal(valeur).mid(1, maxChars);
}

} // namespace talvinor::activities
