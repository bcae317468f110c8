// SPDX-License-Identifier: GPL-3.0-or-later
// What "Berechnen" and the pointer in the weight box leave in the result line.
#include "korpometer/behaviour/result_line.h"

#include "number_formats.h"

#include <gtest/gtest.h>

namespace korpometer {
namespace {

using test::kEnglish;
using test::kGerman;

TEST(ResultLine, EmptyUntilACalculationSucceeds) {
    ResultLine line;
    EXPECT_EQ(line.text(), "");
    EXPECT_EQ(line.calculate("", "140", kGerman).message, "Du musst eine Zahl eingeben!");
    EXPECT_EQ(line.text(), "");
    EXPECT_EQ(line.calculate("70", "175", kGerman).message, std::nullopt);
    EXPECT_EQ(line.text(), "Dein BMI beträgt: 23");
}

// Screen readers are told of each new line, the same result again included, and of no failure.
TEST(ResultLine, EachSuccessIsAnnouncedAndNoFailure) {
    ResultLine line;
    EXPECT_FALSE(line.calculate("", "140", kGerman).announce);
    EXPECT_TRUE(line.calculate("70", "175", kGerman).announce);
    EXPECT_TRUE(line.calculate("70", "175", kGerman).announce);
    EXPECT_FALSE(line.calculate("70", "0", kGerman).announce);
}

struct Failed {
    const char* weight;
    const char* height;
};

void PrintTo(const Failed& f, std::ostream* os) { *os << '"' << f.weight << "\" kg, \"" << f.height << "\" cm"; }

class FailureTest : public testing::TestWithParam<Failed> {};

// Whatever went wrong, the message comes and the earlier result stays, with what it meant.
TEST_P(FailureTest, KeepsTheEarlierResult) {
    ResultLine line;
    ASSERT_EQ(line.calculate("70", "175", kGerman).message, std::nullopt);
    const std::string guidance = line.guidance();
    EXPECT_EQ(line.calculate(GetParam().weight, GetParam().height, kGerman).message, kMissingNumberMessage);
    EXPECT_EQ(line.text(), "Dein BMI beträgt: 23");
    EXPECT_EQ(line.guidance(), guidance);
}

INSTANTIATE_TEST_SUITE_P(ResultLine, FailureTest, testing::Values(
    Failed{"", "175"},        // weight cleared
    Failed{"70", "0"},        // division by zero
    Failed{"0", "0"},         // invalid operation
    Failed{"72.5", "175"},    // a period where the comma belongs
    Failed{"1e30", "180"},    // beyond the whole-number range
    Failed{"70", "1e3000"})); // overflow

TEST(ResultLine, ANewResultReplacesTheOldInTheSettingsSeparator) {
    ResultLine line;
    line.calculate("70", "175", kGerman);
    EXPECT_EQ(line.calculate("1.5e17", "100", kEnglish).message, std::nullopt);
    EXPECT_EQ(line.text(), "Dein BMI beträgt: 1.5E17");
}

TEST(ResultLine, GuidanceComesWithEachResult) {
    ResultLine line;
    line.calculate("70", "175", kGerman);
    EXPECT_EQ(line.guidance(), "BMI 22,9: Normalgewicht. Normalgewicht bei 175 cm: 56,7 bis 76,3 kg. Gilt für Erwachsene.");
    // A result no person has still shows, but means nothing: the old guidance goes.
    line.calculate("70", "1", kGerman);
    EXPECT_EQ(line.text(), "Dein BMI beträgt: 700000");
    EXPECT_EQ(line.guidance(), "");
}

TEST(ResultLine, ClearingEmptiesLineAndGuidance) {
    ResultLine line;
    line.calculate("70", "175", kGerman);
    line.clear();
    EXPECT_EQ(line.text(), "");
    EXPECT_EQ(line.guidance(), "");
}

} // namespace
} // namespace korpometer
