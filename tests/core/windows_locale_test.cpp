// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows locale query behind ReadNumberFormatSettings. Windows fixes the user's locale when a
// process starts, so the build runs this test once per locale, each time in a process started
// under that locale, and names the locale in KORPOMETER_LOCALE_UNDER_TEST (e.g. "de-DE").
#include "korpometer/core/locale_separators.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace korpometer {
namespace {

struct WindowsLocale {
    std::string name;
    std::u32string decimal;
    std::u32string thousands;
    NumberFormatSettings settings;
};

const WindowsLocale kLocales[] = {
    {"de-DE", U",", U".", {',', '.'}},
    {"fr-FR", U",", U"\u00A0", {',', ' '}},   // a no-break space groups French digits
    {"de-CH", U".", U"\u2019", {'.', ','}},   // no byte stands for the Swiss apostrophe: the default
    {"en-US", U".", U",", {'.', ','}},
};

std::string UserLocaleName() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    return length > 0 ? std::string(name, name + length - 1) : std::string();
}

TEST(WindowsLocale, AnswersAndSeparatorsOfTheUserLocale) {
    const char* underTest = std::getenv("KORPOMETER_LOCALE_UNDER_TEST");
    ASSERT_NE(underTest, nullptr) << "KORPOMETER_LOCALE_UNDER_TEST names the locale this process runs under";
    ASSERT_EQ(UserLocaleName(), underTest) << "the process was not started under the locale it tests";
    const auto* locale = std::find_if(std::begin(kLocales), std::end(kLocales), [&](const auto& l) { return l.name == underTest; });
    ASSERT_NE(locale, std::end(kLocales));

    const LocaleSeparatorAnswers answers = QueryLocaleSeparators();
    EXPECT_EQ(answers.decimal, locale->decimal);
    EXPECT_EQ(answers.thousands, locale->thousands);
    const NumberFormatSettings settings = ReadNumberFormatSettings();
    EXPECT_EQ(settings.decimalSeparator, locale->settings.decimalSeparator);
    EXPECT_EQ(settings.thousandsSeparator, locale->settings.thousandsSeparator);
}

} // namespace
} // namespace korpometer
