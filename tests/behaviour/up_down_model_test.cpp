// SPDX-License-Identifier: GPL-3.0-or-later
// The height spinner without a window: how it reads its box, what a step writes back, and the
// changing handler that runs before every step.
#include "korpometer/behaviour/up_down_model.h"

#include "number_formats.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace korpometer {
namespace {

using test::kEnglish;
using test::kGerman;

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

// An edit box that remembers every text written into it.
class FakeBox : public SpinnerBox {
public:
    std::string shown = "140";
    std::vector<std::string> writes;

    std::string text() const override { return shown; }
    void setText(const std::string& text) override {
        shown = text;
        writes.push_back(text);
    }
};

// The height spinner as the window sets it up: 140 to 200, at 140, bound to its box, with a
// changing handler that counts its runs, sees what the box shows, and lets the step go ahead
// unless told otherwise.
class Spinner {
public:
    explicit Spinner(NumberFormatSettings user) : user_(user) {
        model.setMinimum(140);
        model.setMaximum(200);
        model.setPosition(140);
        model.bind(box, numberFormat_);
        model.onChanging([this](bool& allowChange) {
            ++changingRuns;
            shownToHandler = box.shown;
            allowChange = allowSteps;
        });
    }

    void changeUserSettings(NumberFormatSettings user) {
        user_ = user;
        numberFormat_.reread();
    }

    FakeBox box;
    UpDownModel model;
    int changingRuns = 0;
    std::string shownToHandler;
    bool allowSteps = true;

private:
    NumberFormatSettings user_;
    NumberFormat numberFormat_{[this] { return user_; }};
};

struct Step {
    char thousandsSeparator;
    std::string before;
    Arrow direction;
    std::string after;
};

void PrintTo(const Step& s, std::ostream* os) {
    *os << (s.direction == Arrow::Up ? "up from \"" : "down from \"") << s.before << "\" '" << s.thousandsSeparator << "'";
}

class StepTest : public testing::TestWithParam<Step> {};

// One step, and the changing handler runs for it even where nothing can change.
TEST_P(StepTest, ShowsTheNewValue) {
    Spinner spinner(NumberFormatSettings{',', GetParam().thousandsSeparator});
    spinner.box.shown = GetParam().before;
    spinner.model.step(GetParam().direction);
    EXPECT_EQ(spinner.box.shown, GetParam().after);
    EXPECT_EQ(spinner.model.position(), std::stoi(GetParam().after));
    EXPECT_EQ(spinner.changingRuns, 1);
}

INSTANTIATE_TEST_SUITE_P(UpDownModel, StepTest, testing::Values(
    Step{'.', "140", Arrow::Up, "141"},
    Step{'.', "175", Arrow::Up, "176"},
    Step{'.', "abc", Arrow::Up, "141"},      // no number: the stored 140 plus one
    Step{'.', "250", Arrow::Up, "200"},      // brought down to 200, and up is blocked there
    Step{'.', "200", Arrow::Up, "200"},
    Step{'.', "150,5", Arrow::Up, "141"},    // the comma is no digit where the period groups
    Step{',', "150,5", Arrow::Up, "200"},    // 1505 where the comma groups
    Step{'.', "40000", Arrow::Up, "200"},
    Step{'.', "12345678901234567890", Arrow::Up, "200"},
    Step{'.', "175", Arrow::Down, "174"},
    Step{'.', "140", Arrow::Down, "140"},
    Step{'.', "12", Arrow::Down, "140"},     // brought up to 140, and down is blocked there
    Step{'.', "abc", Arrow::Down, "140"}));

// Before the changing handler runs the box shows the position as read: the handler sees it, and
// it stays where the handler holds the step back.
TEST(UpDownModel, TheChangingHandlerSeesThePositionAsRead) {
    Spinner spinner(kGerman);
    spinner.allowSteps = false;
    for (const std::string before : {"abc", "0175", "250"}) {
        spinner.box.shown = before;
        spinner.model.step(Arrow::Up);
        EXPECT_EQ(spinner.shownToHandler, spinner.box.shown) << before;
    }
    EXPECT_EQ(spinner.box.writes, (std::vector<std::string>{"140", "175", "175", "200", "200"}));
}

// A click on neither arrow reaches the model as a step to nowhere: nothing runs, nothing moves.
TEST(UpDownModel, AStepInNoDirectionDoesNothing) {
    Spinner spinner(kGerman);
    spinner.box.shown = "175";
    spinner.model.step(Arrow::None);
    EXPECT_EQ(spinner.changingRuns, 0);
    EXPECT_EQ(spinner.model.position(), 140);
    EXPECT_TRUE(spinner.box.writes.empty());
}

TEST(UpDownModel, AClearedPermissionHoldsTheStepBack) {
    Spinner spinner(kGerman);
    spinner.allowSteps = false;
    spinner.box.shown = "0175";
    spinner.model.step(Arrow::Up);
    EXPECT_EQ(spinner.box.shown, "175");
    EXPECT_EQ(spinner.model.position(), 175);
}

// The box is written only where its text is not already the position.
TEST(UpDownModel, ReadingWritesBackOnlyAChangedPosition) {
    Spinner spinner(kEnglish);
    spinner.box.shown = "1,75";
    EXPECT_EQ(spinner.model.readPosition(), 175);
    EXPECT_EQ(spinner.box.writes, std::vector<std::string>{"175"});
    spinner.box.shown = "0175";
    EXPECT_EQ(spinner.model.readPosition(), 175);
    EXPECT_EQ(spinner.box.writes.size(), 1u);
    spinner.box.shown = "abc";
    EXPECT_EQ(spinner.model.readPosition(), 175);
    EXPECT_EQ(spinner.box.writes.size(), 1u);
}

TEST(UpDownModel, PositionInBoxLooksWithoutTouching) {
    Spinner spinner(kGerman);
    spinner.box.shown = "0175";
    EXPECT_EQ(spinner.model.positionInBox(), 175);
    spinner.box.shown = "abc";
    EXPECT_EQ(spinner.model.positionInBox(), 140); // the stored position
    EXPECT_EQ(spinner.model.position(), 140);
    EXPECT_TRUE(spinner.box.writes.empty());
}

TEST(UpDownModel, ReadsWithTheSeparatorsOfTheMoment) {
    Spinner spinner(kGerman);
    spinner.box.shown = "1,75";
    EXPECT_EQ(spinner.model.readPosition(), 140); // no number while the period groups digits
    spinner.changeUserSettings(kEnglish);
    EXPECT_EQ(spinner.model.readPosition(), 175);
}

} // namespace
} // namespace korpometer
