// SPDX-License-Identifier: GPL-3.0-or-later
// The BMI formula, its rounding, its failures with their kinds, and the result line.
#include "korpometer/core/bmi.h"

#include "calc_failure.h"
#include "number_formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace korpometer {
namespace {

using namespace korpometer::test;

struct Bmi {
    std::string weight;
    std::string height;
    double expected;
};

void PrintTo(const Bmi& c, std::ostream* os) { *os << c.weight << " kg, " << c.height << " cm"; }

class ComputesTest : public testing::TestWithParam<Bmi> {};

TEST_P(ComputesTest, RoundsToWhole) {
    const double bmi = ComputeBmi(GetParam().weight, GetParam().height, kGerman);
    EXPECT_EQ(bmi, GetParam().expected);
    EXPECT_FALSE(std::signbit(bmi) && bmi == 0) << "zero must come back positive";
}

INSTANTIATE_TEST_SUITE_P(ComputeBmi, ComputesTest, testing::Values(
    Bmi{"70", "175", 23},                 // b is exactly 3,0625, bmi 22,857...
    Bmi{"90", "200", 22},                 // exactly 22,5: to even
    Bmi{"94", "200", 24},                 // exactly 23,5: to even
    Bmi{"98", "200", 24},                 // exactly 24,5: to even
    Bmi{"-90", "200", -22},
    Bmi{"-70", "175", -23},               // no plausibility test
    Bmi{"0", "180", 0},
    Bmi{"-0,1", "175", 0},                // rounds to negative zero, shown as zero
    Bmi{"72,5", " 180, ", 22},
    Bmi{"70", "inf", 0},                  // b infinite, bmi zero
    Bmi{"0e5000", "175", 0},              // zero times any power of ten is still zero
    Bmi{"1e17", "100", 1e17},
    Bmi{"9223372036854775807", "100", 9223372036854775807.0},   // largest 64-bit whole number
    Bmi{"-9223372036854775808", "100", -9223372036854775808.0}));

struct Failure {
    std::string weight;
    std::string height;
    FailureKind kind;
};

void PrintTo(const Failure& c, std::ostream* os) { *os << c.weight << " kg, " << c.height << " cm"; }

class FailsTest : public testing::TestWithParam<Failure> {};

TEST_P(FailsTest, WithItsKind) {
    EXPECT_TRUE(FailsAs(GetParam().kind, [] { return ComputeBmi(GetParam().weight, GetParam().height, kGerman); }));
}

INSTANTIATE_TEST_SUITE_P(ComputeBmi, FailsTest, testing::Values(
    Failure{"", "175", FailureKind::Conversion},
    Failure{"   ", "175", FailureKind::Conversion},
    Failure{"70", "", FailureKind::Conversion},
    Failure{"72.5", "180", FailureKind::Conversion},           // period where the comma belongs
    Failure{"70", "0", FailureKind::DivisionByZero},
    Failure{"70", "e5", FailureKind::DivisionByZero},           // e5 reads as zero
    Failure{"70", "0e5000", FailureKind::DivisionByZero},       // so does 0e5000
    Failure{"0", "0", FailureKind::InvalidOperation},
    Failure{"inf", "175", FailureKind::InvalidOperation},       // only the rounding refuses it
    Failure{"nan", "175", FailureKind::InvalidOperation},
    Failure{"70", "nan", FailureKind::InvalidOperation},
    Failure{"inf", "inf", FailureKind::InvalidOperation},       // inf / inf
    Failure{"1e30", "180", FailureKind::InvalidOperation},      // beyond the 64-bit range
    Failure{"9223372036854775808", "100", FailureKind::InvalidOperation},
    Failure{"9223372036854775807,5", "100", FailureKind::InvalidOperation}, // to even is 2^63
    Failure{"1e5000", "175", FailureKind::InvalidOperation},    // read as infinity, refused at rounding
    Failure{"70", "1e3000", FailureKind::Overflow},             // squaring the height
    Failure{"1e4000", "1e-2000", FailureKind::Overflow},        // the division
    // The height is read and squared before the weight is read.
    Failure{"abc", "1e3000", FailureKind::Overflow},
    Failure{"abc", "0", FailureKind::Conversion}));

TEST(BmiResultLine, IsTheSentenceAndTheNumber) {
    EXPECT_EQ(BmiResultLine("70", "175", kGerman), "Dein BMI beträgt: 23");
    EXPECT_EQ(BmiResultLine("72.5", "180", kEnglish), "Dein BMI beträgt: 22");
    EXPECT_EQ(BmiResultLine("1e17", "100", kGerman), "Dein BMI beträgt: 1E17");
    EXPECT_EQ(BmiResultLine("1,5e17", "100", kGerman), "Dein BMI beträgt: 1,5E17");
    EXPECT_EQ(BmiResultLine("1.5e17", "100", kEnglish), "Dein BMI beträgt: 1.5E17");
}

TEST(BmiResultLine, PassesTheFailureOn) {
    EXPECT_THROW(BmiResultLine("70", "0", kGerman), CalcError);
}

} // namespace
} // namespace korpometer
