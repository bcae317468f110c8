// SPDX-License-Identifier: GPL-3.0-or-later
// The separators of real POSIX locales, as the environment names the user's: the locale query
// behind ReadNumberFormatSettings on Linux.
#include "korpometer/core/bmi.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace korpometer {
namespace {

// The user's locale as the environment names it, LC_ALL before LC_NUMERIC before LANG.
struct LocaleCase {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    NumberFormatSettings expected;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << "LC_ALL=" << (c.lcAll ? c.lcAll : "") << " LC_NUMERIC=" << (c.lcNumeric ? c.lcNumeric : "")
        << " LANG=" << (c.lang ? c.lang : "");
}

class UserLocaleTest : public testing::TestWithParam<LocaleCase> {
protected:
    void TearDown() override {
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(name);
    }
    static void Set(const char* name, const char* value) {
        if (value != nullptr) setenv(name, value, 1);
        else unsetenv(name);
    }
};

// The set-up generates de_DE.UTF-8 and fr_FR.UTF-8; an unknown locale gives the defaults.
TEST_P(UserLocaleTest, ReadsTheSeparatorsOfTheNamedLocale) {
    const auto& c = GetParam();
    Set("LC_ALL", c.lcAll);
    Set("LC_NUMERIC", c.lcNumeric);
    Set("LANG", c.lang);
    const auto settings = ReadNumberFormatSettings();
    EXPECT_EQ(settings.decimalSeparator, c.expected.decimalSeparator);
    EXPECT_EQ(settings.thousandsSeparator, c.expected.thousandsSeparator);
}

INSTANTIATE_TEST_SUITE_P(NumberFormatSettings, UserLocaleTest, testing::Values(
    LocaleCase{"C", nullptr, nullptr, {'.', ','}},                 // no thousands separator: the default
    LocaleCase{nullptr, nullptr, "de_DE.UTF-8", {',', '.'}},
    LocaleCase{nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", {',', ' '}}, // U+202F groups French digits
    LocaleCase{"de_DE.UTF-8", "fr_FR.UTF-8", "C", {',', '.'}},
    LocaleCase{"xx_YY.UTF-8", nullptr, nullptr, {'.', ','}}));

} // namespace
} // namespace korpometer
