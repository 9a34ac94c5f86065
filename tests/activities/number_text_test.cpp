// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/number_text.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace talvinor::activities {
namespace {

// Checks the text made from numbers: texteNombre gets a value and a character limit, texteDecimal
// a value alone, and the result is compared character for character. Each Row of the table runs as
// a test of its own, so one wrong row does not hide the next. Values that are not finite have a
// separate test.
struct Row {
    double valeur;
    int maxChars;
    const char* attendu;
};

// GoogleTest finds this by argument lookup and uses it to name the row in a failure; without it
// the row would be shown as raw bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.valeur << " cut to " << row.maxChars;
}

class NumberText : public ::testing::TestWithParam<Row> {};

TEST_P(NumberText, CutsWithoutRounding) {
    const Row& row = GetParam();
    // The dot counts towards the limit, a leading zero is dropped, and the rest is cut: 12.399999
    // at 4 gives "12.3", not "12.4".
    EXPECT_EQ(texteNombre(row.valeur, row.maxChars).toStdString(), row.attendu);
}

// Lengths are cut to 4 characters, angles of 100 or more to 5.
INSTANTIATE_TEST_SUITE_P(Table, NumberText,
                         ::testing::Values(Row{3.45, 4, "3.45"}, Row{7, 4, "7"}, Row{0, 4, "0"},
                                           Row{12.35, 4, "12.3"}, Row{0.75, 4, ".75"},
                                           Row{7.5, 4, "7.5"}, Row{45, 4, "45"},
                                           Row{99.5, 4, "99.5"}, Row{100, 5, "100"},
                                           Row{123.5, 5, "123.5"}, Row{12.399999, 4, "12.3"},
                                           Row{0.05, 4, ".05"}, Row{1e-7, 4, ".000"},
                                           Row{1e20, 4, "1000"}, Row{179.95, 5, "179.9"}));

// As a double, 0.1 + 0.2 is slightly above 0.3; at fifteen digits the excess rounds away and " .3"
// is left.
TEST(DecimalText, FifteenSignificantDigitsNoExponentLeadingBlank) {
    const struct {
        double valeur;
        const char* attendu;
    } rows[] = {
        {3.45, " 3.45"},
        {0.1 + 0.2, " .3"},
        {1e20, " 100000000000000000000"},
        {1.5e-7, " .00000015"},
        {123456789.123456789, " 123456789.123457"},
        {2.0, " 2"},
        {0.0, " 0"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(texteDecimal(row.valeur).toStdString(), row.attendu) << row.valeur;
}

TEST(NumberText, NotANumberNeverReachesThePupil) {
    for (const double v :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        const QString text = texteNombre(v, 5);
        EXPECT_EQ(text, QStringLiteral("?"));
    }
}

} // namespace
} // namespace talvinor::activities
