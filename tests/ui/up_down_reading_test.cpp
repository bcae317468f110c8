// The height spinner's reading of its box, and the schedule of its repeat timer.
#include "ui/UpDownReading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct BoxReading {
    std::string text;
    char thousandsSeparator;
    std::optional<int> expected;
};

void PrintTo(const BoxReading& r, std::ostream* os) { *os << '"' << r.text << "\" '" << r.thousandsSeparator << "'"; }

class UpDownReadingTest : public testing::TestWithParam<BoxReading> {};

TEST_P(UpDownReadingTest, ClampsOrFindsNoNumber) {
    EXPECT_EQ(ReadUpDownText(GetParam().text, GetParam().thousandsSeparator, 140, 200), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ReadUpDownText, UpDownReadingTest, testing::Values(
    BoxReading{"175", '.', 175},
    BoxReading{" \t175\n", '.', 175},          // bytes below 33 trimmed from both ends
    BoxReading{"0175", '.', 175},              // leading zeros allowed
    BoxReading{"250", '.', 200},
    BoxReading{"40000", '.', 200},
    BoxReading{"99999999999999999999", '.', 200}, // twenty digits clamp without overflow
    BoxReading{"12", '.', 140},
    BoxReading{"0", '.', 140},
    BoxReading{"1.75", '.', 175},              // thousands separators are removed
    BoxReading{"1.7.5.", '.', 175},
    BoxReading{"150,5", ',', 200},             // 1505
    BoxReading{"150,5", '.', std::nullopt},    // the comma is no digit
    BoxReading{"1 75", ' ', 175},
    BoxReading{"1 75", '.', std::nullopt},
    BoxReading{"abc", '.', std::nullopt},
    BoxReading{"", '.', std::nullopt},
    BoxReading{"   ", '.', std::nullopt},
    BoxReading{"...", '.', std::nullopt},      // nothing left once the separators are gone
    BoxReading{"-150", '.', std::nullopt},
    BoxReading{"+150", '.', std::nullopt},
    BoxReading{"\xd9\xa1\xd9\xa5\xd9\xa0", '.', std::nullopt})); // Arabic-Indic 150

TEST(RepeatSchedule, StepsComeFasterUntilEvery100Ms) {
    const std::vector<int> expected{300, 575, 825, 1050, 1250, 1425, 1575, 1700, 1800, 1900, 2000};
    std::vector<int> stepTimes;
    int interval = kFirstRepeatMs;
    for (int time = interval; stepTimes.size() < expected.size(); time += interval) {
        interval = ShortenedRepeatInterval(interval); // shortened at the tick, before its step
        stepTimes.push_back(time);
    }
    EXPECT_EQ(stepTimes, expected);
}

} // namespace
