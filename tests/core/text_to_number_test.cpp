// SPDX-License-Identifier: GPL-3.0-or-later
// Reading typed numbers: separators, trimming, the accepted forms, exact values and refusals.
#include "korpometer/core/bmi.h"

#include "calc_failure.h"
#include "extended_values.h"
#include "number_formats.h"
#include "shown.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace korpometer {
namespace {

using namespace korpometer::test;

struct Reading {
    NumberFormatSettings settings;
    std::string text;
    Extended expected;
};

void PrintTo(const Reading& r, std::ostream* os) {
    *os << Shown(r.text) << " with ";
    test::PrintTo(r.settings, os);
}

class ReadsTest : public testing::TestWithParam<Reading> {};

TEST_P(ReadsTest, GivesTheValue) {
    const Extended value = TextToNumber(GetParam().text, GetParam().settings);
    EXPECT_EQ(value, GetParam().expected);
    EXPECT_EQ(SignBit(value), SignBit(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(TextToNumber, ReadsTest, testing::Values(
    Reading{kGerman, "72,5", Exact(145, -1)},
    Reading{kGerman, "180,", 180},
    Reading{kGerman, " 180, ", 180},
    Reading{kGerman, "\t\r\n180\x01\x1f", 180},  // every byte below 33 is trimmed
    Reading{kGerman, "1,8e2", 180},
    Reading{kGerman, "1,8E+2", 180},
    Reading{kGerman, ",", 0},
    Reading{kGerman, "-,", -Extended(0)},
    Reading{kGerman, "e5", 0},
    Reading{kGerman, "-e5", -Extended(0)},
    Reading{kGerman, "1E+", 1},                  // an exponent that is only a sign counts as 0
    Reading{kGerman, "1E-", 1},
    Reading{kGerman, "+5", 5},
    Reading{kGerman, "-70", -70},
    Reading{kGerman, "007", 7},
    Reading{kGerman, ",0001e4", 1},
    Reading{kEnglish, "72.5", Exact(145, -1)},
    Reading{kEnglish, "0.1", WithBits(0x3FFB, 0xCCCCCCCCCCCCCCCD)},   // 0.1 rounded up in the 64th bit
    Reading{kEnglish, "1.5e-3", WithBits(0x3FF5, 0xC49BA5E353F7CED9)},
    Reading{kEnglish, "18446744073709551615", Exact(~std::uint64_t{0}, 0)}, // 2^64 - 1: 64 significant bits, exact
    Reading{kCommaAndBlank, "72,5", Exact(145, -1)},
    Reading{kBothComma, "72,5", Exact(145, -1)},   // equal separators: the comma is the decimal one
    Reading{kGerman, "inf", kInfinity},
    Reading{kGerman, "+InF", kInfinity},
    Reading{kGerman, "-INF", -kInfinity}));

TEST(TextToNumber, NanInAnyCase) {
    for (const char* text : {"nan", "NaN", "-nAn", " NAN "}) EXPECT_TRUE(IsNaN(TextToNumber(text, kGerman))) << text;
}

struct Refusal {
    NumberFormatSettings settings;
    std::string text;
};

void PrintTo(const Refusal& r, std::ostream* os) { PrintTo(Reading{r.settings, r.text, 0}, os); }

class RefusesTest : public testing::TestWithParam<Refusal> {};

TEST_P(RefusesTest, FailsAsConversion) {
    EXPECT_TRUE(FailsAs(FailureKind::Conversion, [] { return TextToNumber(GetParam().text, GetParam().settings); }));
}

INSTANTIATE_TEST_SUITE_P(TextToNumber, RefusesTest, testing::Values(
    Refusal{kGerman, "72.5"},           // a period where the comma is the decimal separator
    Refusal{kGerman, "1.000"},
    Refusal{kGerman, "1,8,0"},          // only the first comma becomes the point
    Refusal{kEnglish, "72,5"},          // the thousands separator anywhere
    Refusal{kEnglish, "1,000.5"},
    Refusal{kCommaAndBlank, " 72,5"},   // a blank separator refuses even a leading blank
    Refusal{kCommaAndBlank, "1 000"},
    Refusal{kGerman, ""},
    Refusal{kGerman, "   "},
    Refusal{kGerman, std::string(300, ' ')},
    Refusal{kGerman, ",,"},                  // only separators
    Refusal{kEnglish, "..."},
    Refusal{kGerman, "+"},
    Refusal{kGerman, "-"},
    Refusal{kGerman, "--1"},
    Refusal{kGerman, "- 5"},
    Refusal{kGerman, "1E"},             // an E with nothing after it
    Refusal{kGerman, "E"},
    Refusal{kGerman, "1e5,5"},
    Refusal{kGerman, "1e"},
    Refusal{kGerman, "0x10"},
    Refusal{kGerman, "1_000"},
    Refusal{kGerman, "70kg"},
    Refusal{kGerman, "70!"},            // '!' (33) is the first byte that is not trimmed
    Refusal{kGerman, "Infinity"},
    Refusal{kGerman, "nan1"},
    Refusal{kGerman, "in"},
    Refusal{kGerman, "\xef\xbc\x97\xef\xbc\x90"}, // full-width 70
    Refusal{kGerman, "\xd9\xa7\xd9\xa0"},         // Arabic-Indic 70
    Refusal{kGerman, "7\xc2\xa0" "000"},          // no-break space inside the number
    Refusal{kGerman, "7\xe2\x80\xaf" "000"},      // narrow no-break space inside the number
    Refusal{kGerman, "\xff\xfe"},                 // not UTF-8
    Refusal{kGerman, std::string("7\0" "0", 3)},  // NUL inside the number
    Refusal{kGerman, std::string(256, '1')},      // longer than 255 once trimmed
    Refusal{kGerman, std::string(1 << 20, '9')}));

TEST(TextToNumber, TrimmedLengthLimitIs255) {
    const std::string padded = "  " + std::string(255, '1') + "\n";
    EXPECT_NO_THROW(TextToNumber(padded, kGerman));
}

// Numbers beyond or below the extended range are not failures.
TEST(TextToNumber, RangeEndsGiveInfinityOrZero) {
    EXPECT_EQ(TextToNumber("1e5000", kGerman), kInfinity);
    EXPECT_EQ(TextToNumber("-1e99999999999999999999", kGerman), -kInfinity);
    EXPECT_EQ(TextToNumber("1,2e4932", kGerman), kInfinity);
    EXPECT_EQ(TextToNumber("1,18973149535723176502e4932", kGerman), kLargestExtended);
    EXPECT_EQ(TextToNumber("3,6451995318824746025e-4951", kGerman), kSmallestSubnormal);
    EXPECT_EQ(TextToNumber("1e-5000", kGerman), 0);
    EXPECT_TRUE(SignBit(TextToNumber("-1e-99999999999999999999", kGerman)));
}

// The first 28 significant digits are exact and the 29th rounds them, later ones only breaking a
// tie. Near 2^64 the extended values are 2 apart, so 2^64 + 1 is an exact binary tie, which
// shows what the decimal rounding delivered.
TEST(TextToNumber, TwentyNinthDigitRoundsAndLaterDigitsBreakTies) {
    const Extended twoTo64 = Exact(1, 64);
    const Extended twoTo64Plus2 = Exact((std::uint64_t{1} << 63) + 1, 1);
    const Extended twoTo64Plus4 = Exact((std::uint64_t{1} << 63) + 2, 1);
    EXPECT_EQ(TextToNumber("18446744073709551617", kGerman), twoTo64);          // binary tie to even
    EXPECT_EQ(TextToNumber("18446744073709551619", kGerman), twoTo64Plus4);
    EXPECT_EQ(TextToNumber("18446744073709551617,000000001", kGerman), twoTo64);   // 29th digit 1: down
    EXPECT_EQ(TextToNumber("18446744073709551617,000000005", kGerman), twoTo64);   // exact half: to even
    EXPECT_EQ(TextToNumber("18446744073709551617,0000000050000001", kGerman), twoTo64Plus2);
    EXPECT_EQ(TextToNumber("18446744073709551617,000000006", kGerman), twoTo64Plus2);
    EXPECT_EQ(TextToNumber("18446744073709551617,00000001", kGerman), twoTo64Plus2);
    // Near 2^52 the extended values are 2^-11 apart. The 28 digits end in an odd 5 and the 29th
    // is an exact half, so they round up to ...0626, just above the binary tie ...0625.
    EXPECT_EQ(TextToNumber("4503599627370496,0002441406255", kGerman), Exact((std::uint64_t{1} << 63) + 1, -11));
}

#if defined(__x86_64__) || defined(__i386__)
// Up to 28 digits the value is the nearest extended one, which glibc's strtold also delivers
// where long double is the extended format.
TEST(TextToNumber, AgreesWithStrtoldUpTo28Digits) {
    std::mt19937_64 random(20261214);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 28);
        std::string text;
        for (int d = 0; d < digits; ++d) text.push_back(static_cast<char>('0' + random() % 10));
        const int exponent = static_cast<int>(random() % 9920) - 4980;
        text += (i % 4 == 0 ? "" : "e" + std::to_string(i % 2 == 0 ? exponent : exponent % 40));
        const long double expected = std::strtold(text.c_str(), nullptr);
        const long double actual = ToX87(TextToNumber(text, kEnglish));
        ASSERT_EQ(actual, expected) << text;
    }
}
#endif

} // namespace
} // namespace korpometer
