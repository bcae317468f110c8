// SPDX-License-Identifier: GPL-3.0-or-later
// How the locale's separator answers become one-byte separators.
#include "korpometer/core/locale_separators.h"

#include <gtest/gtest.h>


namespace korpometer {
namespace {

struct AnswerCase {
    SeparatorAnswer answer;
    char expected;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    if (!c.answer) {
        *os << "no answer";
        return;
    }
    if (c.answer->empty()) *os << "empty";
    for (const char32_t ch : *c.answer) *os << "U+" << std::hex << static_cast<unsigned>(ch) << ' ';
}

class SeparatorAnswerTest : public testing::TestWithParam<AnswerCase> {};

constexpr char kFallback = '#';

TEST_P(SeparatorAnswerTest, MapsToOneByte) {
    EXPECT_EQ(SeparatorFromAnswer(GetParam().answer, kFallback), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(NumberFormatSettings, SeparatorAnswerTest, testing::Values(
    AnswerCase{std::nullopt, kFallback},
    AnswerCase{U"", kFallback},
    AnswerCase{U",", ','},
    AnswerCase{U".", '.'},
    AnswerCase{U"'", '\''},
    AnswerCase{U"\u00A0", ' '},      // no-break space, as German locales group digits
    AnswerCase{U"\u202F", ' '},      // narrow no-break space, as French locales do
    AnswerCase{U"\u2002", ' '},
    AnswerCase{U"\u2003", ' '},
    AnswerCase{U"\u2009", ' '},
    AnswerCase{U"\u00B7", '.'},
    AnswerCase{U"\u066B", ','},      // Arabic decimal separator
    AnswerCase{U"\u066C", '\''},     // Arabic thousands separator
    AnswerCase{U"\u02D9", '\''},
    AnswerCase{U"\u2396", '\''},
    AnswerCase{U"\u2014", '-'},
    AnswerCase{U"\u00E4", kFallback}, // no byte stands for it
    AnswerCase{U"\u007F", '\x7F'},  // the last ASCII character stands for itself
    AnswerCase{U"\u0080", kFallback}, // the first beyond it does not
    AnswerCase{U"\u00A0,", ','},     // the first character that is not a blank
    AnswerCase{U" \u202F.", '.'},
    AnswerCase{U"\u00A0 ", ' '},     // only blanks: the last one looked at
    AnswerCase{U"\u2003\u00E4", kFallback}));

// A POSIX locale's bytes: UTF-8 where they are, else Latin-1, and nothing beyond three characters.
struct BytesCase {
    const char* bytes;
    SeparatorAnswer expected;
};

void PrintTo(const BytesCase& c, std::ostream* os) {
    for (const char* b = c.bytes; *b != 0; ++b) *os << std::hex << (static_cast<unsigned>(*b) & 0xFF) << ' ';
}

class LocaleBytesTest : public testing::TestWithParam<BytesCase> {};

TEST_P(LocaleBytesTest, ReadAsTheCharactersTheyStandFor) {
    EXPECT_EQ(AnswerFromLocaleBytes(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(NumberFormatSettings, LocaleBytesTest, testing::Values(
    BytesCase{"", U""},
    BytesCase{",", U","},
    BytesCase{"\xC2\xA0", U"\u00A0"},             // two bytes: the no-break space
    BytesCase{"\xE2\x80\xAF", U"\u202F"},         // three: the narrow no-break space
    BytesCase{"\xF0\x9F\x98\x80", U"\U0001F600"}, // four
    BytesCase{"\xA0", U"\u00A0"},                  // a Latin-1 locale's no-break space
    BytesCase{"\xC3(", U"\u00C3("},                // a lead byte without its continuation: Latin-1
    BytesCase{"\xF8\x80", U"\u00F8\u0080"},        // no UTF-8 lead byte at all
    BytesCase{"abc", U"abc"},                      // the longest answer that fits
    BytesCase{"\xE2\x80\xAF\xE2\x80\xAF\xE2\x80\xAF", U"\u202F\u202F\u202F"},
    BytesCase{"abcd", std::nullopt},               // one character too many
    BytesCase{"\xA0\xA0\xA0\xA0", std::nullopt}));

TEST(NumberFormatSettings, EachSeparatorFallsBackToItsOwnDefault) {
    const auto settings = SettingsFromAnswers({std::nullopt, U"\u00E4"});
    EXPECT_EQ(settings.decimalSeparator, '.');
    EXPECT_EQ(settings.thousandsSeparator, ',');
}

} // namespace
} // namespace korpometer
