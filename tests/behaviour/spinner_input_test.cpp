// SPDX-License-Identifier: GPL-3.0-or-later
// Which input steps the height spinner: the arrow under the pointer at the halves' edges, the
// arrow keys with each modifier, and wheel turns of every direction and size.
#include "korpometer/behaviour/spinner_input.h"

#include <gtest/gtest.h>

#include <ostream>

namespace korpometer {

std::ostream& operator<<(std::ostream& os, Arrow arrow) {
    return os << (arrow == Arrow::Up ? "Up" : arrow == Arrow::Down ? "Down" : "None");
}

namespace {

// The window's spinner is 32 wide and 28 high: rows 0 to 13 are the up arrow, 14 to 27 the down.
struct Hit {
    Size spinner;
    Point at;
    Arrow expected;
};

void PrintTo(const Hit& h, std::ostream* os) {
    *os << h.spinner.width << "x" << h.spinner.height << " at " << h.at.x << "," << h.at.y;
}

class ArrowAtTest : public testing::TestWithParam<Hit> {};

TEST_P(ArrowAtTest, FindsTheHalf) { EXPECT_EQ(ArrowAt(GetParam().spinner, GetParam().at), GetParam().expected); }

// The two arrows share the spinner between them, row for row, whatever its height.
TEST(ArrowRect, TheArrowsTileTheSpinner) {
    for (const int height : {0, 1, 2, 27, 28, 29}) {
        const Size spinner{17, height};
        const Rect up = ArrowRect(spinner, Arrow::Up);
        const Rect down = ArrowRect(spinner, Arrow::Down);
        EXPECT_EQ(up, (Rect{0, 0, 17, height / 2})) << height;
        EXPECT_EQ(down, (Rect{0, up.height, 17, height - up.height})) << height;
        EXPECT_EQ(ArrowRect(spinner, Arrow::None), (Rect{0, 0, 17, height})) << height;
    }
}

INSTANTIATE_TEST_SUITE_P(ArrowAt, ArrowAtTest, testing::Values(
    Hit{{32, 28}, {0, 0}, Arrow::Up},
    Hit{{32, 28}, {31, 13}, Arrow::Up},      // the last row of the upper half
    Hit{{32, 28}, {16, 14}, Arrow::Down},    // the first row of the lower half
    Hit{{32, 28}, {31, 27}, Arrow::Down},
    Hit{{32, 29}, {16, 14}, Arrow::Down},    // an odd height: the middle row is the down arrow's
    Hit{{32, 29}, {16, 13}, Arrow::Up},
    Hit{{32, 28}, {32, 5}, Arrow::None},     // one past the right edge
    Hit{{32, 28}, {5, 28}, Arrow::None},     // one past the bottom
    Hit{{32, 28}, {-1, 5}, Arrow::None},
    Hit{{32, 28}, {5, -1}, Arrow::None},
    Hit{{0, 0}, {0, 0}, Arrow::None}));      // a spinner with no area

struct KeyPress {
    Key key;
    Modifiers held;
    Arrow expected;
};

void PrintTo(const KeyPress& k, std::ostream* os) {
    *os << (k.key == Key::Up ? "Up" : k.key == Key::Down ? "Down" : "other key") << (k.held.shift ? "+Shift" : "")
        << (k.held.control ? "+Ctrl" : "") << (k.held.alt ? "+Alt" : "") << (k.held.meta ? "+Meta" : "");
}

class KeyStepTest : public testing::TestWithParam<KeyPress> {};

TEST_P(KeyStepTest, StepsOnlyWithoutModifiers) { EXPECT_EQ(KeyStep(GetParam().key, GetParam().held), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(KeyStep, KeyStepTest, testing::Values(
    KeyPress{Key::Up, {}, Arrow::Up},
    KeyPress{Key::Down, {}, Arrow::Down},
    KeyPress{Key::Other, {}, Arrow::None},
    KeyPress{Key::Up, {.shift = true}, Arrow::None},
    KeyPress{Key::Up, {.control = true}, Arrow::None},
    KeyPress{Key::Down, {.alt = true}, Arrow::None},
    KeyPress{Key::Down, {.meta = true}, Arrow::None},
    KeyPress{Key::Up, {.shift = true, .control = true}, Arrow::None}));

struct Turn {
    WheelOver over;
    WheelTurn turn;
    Arrow expected;
};

void PrintTo(const Turn& t, std::ostream* os) {
    *os << (t.over == WheelOver::HeightBox ? "over the box" : t.over == WheelOver::Spinner ? "over the spinner" : "elsewhere")
        << ", vertical " << t.turn.vertical << ", sideways " << t.turn.horizontal;
}

class WheelStepTest : public testing::TestWithParam<Turn> {};

TEST_P(WheelStepTest, OneStepByTheVerticalSign) {
    EXPECT_EQ(WheelStep(GetParam().over, GetParam().turn), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(WheelStep, WheelStepTest, testing::Values(
    Turn{WheelOver::HeightBox, {120, 0}, Arrow::Up},         // one notch
    Turn{WheelOver::HeightBox, {-120, 0}, Arrow::Down},
    Turn{WheelOver::HeightBox, {1, 0}, Arrow::Up},           // a touchpad's smallest turn
    Turn{WheelOver::HeightBox, {-1, 0}, Arrow::Down},
    Turn{WheelOver::HeightBox, {1200, 0}, Arrow::Up},        // ten notches at once: still one step
    Turn{WheelOver::HeightBox, {0, 0}, Arrow::None},
    Turn{WheelOver::HeightBox, {0, 120}, Arrow::None},       // sideways
    Turn{WheelOver::HeightBox, {0, -120}, Arrow::None},
    Turn{WheelOver::HeightBox, {-30, 120}, Arrow::Down},     // diagonal: the vertical part decides
    Turn{WheelOver::Spinner, {120, 0}, Arrow::None},
    Turn{WheelOver::Elsewhere, {-120, 0}, Arrow::None}));

// Over the height box the wheel goes no further, stepped or not (the window does not scroll
// under it); over the spinner or elsewhere it goes on.
TEST(WheelGoesNoFurther, OverTheHeightBoxOnly) {
    EXPECT_TRUE(WheelGoesNoFurther(WheelOver::HeightBox));
    EXPECT_FALSE(WheelGoesNoFurther(WheelOver::Spinner));
    EXPECT_FALSE(WheelGoesNoFurther(WheelOver::Elsewhere));
}

} // namespace
} // namespace korpometer
