// SPDX-License-Identifier: GPL-3.0-or-later
// Writing numbers in general format with 15 significant digits.
#include "korpometer/core/bmi.h"

#include "number_formats.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

namespace korpometer {
namespace {

using namespace korpometer::test;

struct Writing {
    double value;
    NumberFormatSettings settings;
    std::string expected;
};

// The value in full, so that two values giving the same text still name two tests.
void PrintTo(const Writing& w, std::ostream* os) {
    char value[32];
    std::snprintf(value, sizeof value, "%.17g", w.value);
    *os << value << " with ";
    test::PrintTo(w.settings, os);
}

class WritesTest : public testing::TestWithParam<Writing> {};

TEST_P(WritesTest, GivesTheText) {
    EXPECT_EQ(NumberToText(GetParam().value, GetParam().settings), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(NumberToText, WritesTest, testing::Values(
    // Whole numbers, as the BMI is: plain below 10^15, E form from there on.
    Writing{22, kGerman, "22"},
    Writing{-5, kGerman, "-5"},
    Writing{0, kGerman, "0"},
    Writing{-0.0, kGerman, "0"},
    Writing{999999999999999, kGerman, "999999999999999"},
    Writing{1e15, kGerman, "1E15"},
    Writing{1e16, kGerman, "1E16"},
    Writing{-1e15, kGerman, "-1E15"},
    Writing{1.5e17, kGerman, "1,5E17"},
    Writing{1.5e17, kEnglish, "1.5E17"},
    Writing{9223372036854775808.0, kGerman, "9,22337203685478E18"},
    // Fractions and small magnitudes, in the settings' separator and never grouped.
    Writing{72.5, kGerman, "72,5"},
    Writing{1234567.25, kEnglish, "1234567.25"},
    Writing{0.5, kGerman, "0,5"},
    Writing{0.1, kGerman, "0,1"},                 // 1.0000000000000001e-1 to 15 digits
    Writing{1e-5, kGerman, "0,00001"},
    Writing{-1.25e-5, kGerman, "-0,0000125"},
    Writing{1e-6, kGerman, "1E-6"},
    Writing{1.25e-300, kEnglish, "1.25E-300"},
    Writing{1e300, kGerman, "1E300"},
    // 15 digits rounded with halves up after the exact 17-digit form.
    Writing{100000000000000.5, kGerman, "100000000000001"},
    Writing{999999999999999.5, kGerman, "1E15"},
    Writing{1.9999999999999996, kGerman, "2"},    // the carry passes fourteen nines into a 1
    Writing{2.0 / 3.0, kGerman, "0,666666666666667"},
    Writing{std::numeric_limits<double>::infinity(), kGerman, "Inf"},
    Writing{-std::numeric_limits<double>::infinity(), kGerman, "-Inf"},
    Writing{std::numeric_limits<double>::quiet_NaN(), kGerman, "Nan"}));

} // namespace
} // namespace korpometer
