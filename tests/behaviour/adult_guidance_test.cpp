// SPDX-License-Identifier: GPL-3.0-or-later
// The result line's guidance for adults: the BMI to one decimal, its WHO category at every band
// edge, the normal weight range, and no guidance for figures that are no person's.
#include "korpometer/behaviour/adult_guidance.h"

#include "number_formats.h"

#include <gtest/gtest.h>

#include <string>

namespace korpometer {
namespace {

using test::kEnglish;
using test::kGerman;

std::string GuidanceFor(const std::string& weight, const std::string& height, const NumberFormatSettings& settings) {
    return AdultGuidance(ComputeBmiTerms(weight, height, settings), settings);
}

TEST(AdultGuidance, SaysTheValueItsCategoryAndTheNormalRange) {
    EXPECT_EQ(GuidanceFor("70", "175", kGerman),
              "BMI 22,9: Normalgewicht. Normalgewicht bei 175 cm: 56,7 bis 76,3 kg. Gilt für Erwachsene.");
    EXPECT_EQ(GuidanceFor("70", "175", kEnglish),
              "BMI 22.9: Normalgewicht. Normalgewicht bei 175 cm: 56.7 bis 76.3 kg. Gilt für Erwachsene.");
    EXPECT_EQ(GuidanceFor("80", "180,5", kGerman),
              "BMI 24,6: Normalgewicht. Normalgewicht bei 180,5 cm: 60,3 bis 81,1 kg. Gilt für Erwachsene.");
}

// At 100 cm the BMI is the weight itself, so each row sits where it says.
struct Edge {
    NumberFormatSettings settings;
    std::string weight;
    std::string expectedStart;
};

void PrintTo(const Edge& e, std::ostream* os) {
    *os << '"' << e.weight << "\" kg with ";
    test::PrintTo(e.settings, os);
}

class BandEdgeTest : public testing::TestWithParam<Edge> {};

TEST_P(BandEdgeTest, NamesTheCategoryOfTheShownValue) {
    const std::string guidance = GuidanceFor(GetParam().weight, "100", GetParam().settings);
    EXPECT_EQ(guidance.substr(0, GetParam().expectedStart.size()), GetParam().expectedStart) << guidance;
}

INSTANTIATE_TEST_SUITE_P(AdultGuidance, BandEdgeTest, testing::Values(
    Edge{kGerman, "5", "BMI 5,0: Untergewicht."},
    Edge{kGerman, "18,4", "BMI 18,4: Untergewicht."},
    Edge{kGerman, "18,44999", "BMI 18,4: Untergewicht."},
    Edge{kGerman, "18,45001", "BMI 18,5: Normalgewicht."},   // shown as 18,5, so Normalgewicht
    Edge{kGerman, "18,5", "BMI 18,5: Normalgewicht."},
    Edge{kGerman, "24,9", "BMI 24,9: Normalgewicht."},
    Edge{kGerman, "24,94999", "BMI 24,9: Normalgewicht."},
    Edge{kGerman, "24,95001", "BMI 25,0: Präadipositas."},
    Edge{kGerman, "24,25", "BMI 24,2: Normalgewicht."},      // an exact half: to the even tenth
    Edge{kGerman, "24,75", "BMI 24,8: Normalgewicht."},
    Edge{kGerman, "29,9", "BMI 29,9: Präadipositas."},
    Edge{kGerman, "30", "BMI 30,0: Adipositas Grad I."},
    Edge{kGerman, "34,9", "BMI 34,9: Adipositas Grad I."},
    Edge{kGerman, "35", "BMI 35,0: Adipositas Grad II."},
    Edge{kGerman, "39,9", "BMI 39,9: Adipositas Grad II."},
    Edge{kGerman, "40", "BMI 40,0: Adipositas Grad III."},
    Edge{kGerman, "150", "BMI 150,0: Adipositas Grad III."},
    Edge{kEnglish, "18.4", "BMI 18.4: Untergewicht."},
    Edge{kEnglish, "18.5", "BMI 18.5: Normalgewicht."},
    Edge{kEnglish, "24.9", "BMI 24.9: Normalgewicht."},
    Edge{kEnglish, "25", "BMI 25.0: Präadipositas."},
    Edge{kEnglish, "29.9", "BMI 29.9: Präadipositas."},
    Edge{kEnglish, "30", "BMI 30.0: Adipositas Grad I."},
    Edge{kEnglish, "34.9", "BMI 34.9: Adipositas Grad I."},
    Edge{kEnglish, "35", "BMI 35.0: Adipositas Grad II."},
    Edge{kEnglish, "39.9", "BMI 39.9: Adipositas Grad II."},
    Edge{kEnglish, "40", "BMI 40.0: Adipositas Grad III."}));

struct Implausible {
    std::string weight;
    std::string height;
};

void PrintTo(const Implausible& i, std::ostream* os) { *os << '"' << i.weight << "\" kg, \"" << i.height << "\" cm"; }

class ImplausibleTest : public testing::TestWithParam<Implausible> {};

TEST_P(ImplausibleTest, GetsNoGuidance) {
    EXPECT_EQ(GuidanceFor(GetParam().weight, GetParam().height, kGerman), "");
}

INSTANTIATE_TEST_SUITE_P(AdultGuidance, ImplausibleTest, testing::Values(
    Implausible{"4,94", "100"},       // shown as 4,9: below 5
    Implausible{"150,06", "100"},     // shown as 150,1: above 150
    Implausible{"70", "1"},           // a height of 1 cm
    Implausible{"0", "180"},
    Implausible{"-70", "175"},
    Implausible{"70", "-175"},        // BMI 22,9 from a negative height
    Implausible{"0,0002", "-0,5"},    // BMI 8 from a negative height under a centimetre
    Implausible{"-70", "-175"},       // a positive quotient of two impossible figures
    Implausible{"70", "inf"},         // BMI 0
    Implausible{"2,29e17", "1e10"},   // a BMI of 22,9, but a normal range beyond any scale
    Implausible{"1e15", "707106781,2"})); // BMI 20: the lower normal weight is shown, the upper not

// The guard is on the sign alone: small positive figures with a BMI in range get guidance.
TEST(AdultGuidance, SmallPositiveFiguresInRangeGetIt) {
    EXPECT_EQ(GuidanceFor("0,5", "30", kGerman),
              "BMI 5,6: Untergewicht. Normalgewicht bei 30 cm: 1,7 bis 2,2 kg. Gilt für Erwachsene.");
    EXPECT_EQ(GuidanceFor("0,001", "1", kGerman),
              "BMI 10,0: Untergewicht. Normalgewicht bei 1 cm: 0,0 bis 0,0 kg. Gilt für Erwachsene.");
}

} // namespace
} // namespace korpometer
