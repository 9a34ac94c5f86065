// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace talvinor::activities {

// The measure as the live statements quote it: the value rounded to 15 significant digits,
// written without exponent, without trailing zeros and without a zero before the point below 1,
// then cut to its first maxChars characters (digits dropped, not rounded). A value that is not
// a finite number is quoted "?" so that no "nan" or "inf" ever reaches the pupil.
QString texteNombre(double valeur, int maxChars);

// The decimal text before the cut, with its leading blank (a minus for negative values).
QString texteDecimal(double valeur);

} // namespace talvinor::activities
