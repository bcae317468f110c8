// SPDX-License-Identifier: GPL-3.0-or-later
// The spinner's arrows under the mouse: when a click steps, what a double click does, and the
// repeat timer's schedule while an arrow is held.
#include "korpometer/behaviour/arrow_buttons.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace korpometer {
namespace {

// A timer the test fires by hand, remembering what the arrows asked of it.
class FakeTimer : public RepeatTimer {
public:
    bool running = false;
    int intervalMs = 0;
    int stops = 0;

    void start(int interval) override {
        running = true;
        intervalMs = interval;
    }
    void stop() override {
        running = false;
        ++stops;
    }
};

class ArrowButtonsTest : public testing::Test {
protected:
    FakeTimer timer;
    std::vector<Arrow> steps;
    static constexpr int kDoubleClickMs = 400;
    ArrowButtons arrows{timer, kDoubleClickMs, [this](Arrow arrow) { steps.push_back(arrow); }};
};

TEST_F(ArrowButtonsTest, AClickStepsAtItsReleaseOverTheSameArrow) {
    arrows.press(Arrow::Up);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(arrows.looksPressed(Arrow::Up));
    arrows.release(Arrow::Up);
    arrows.press(Arrow::Down);
    arrows.release(Arrow::Down);
    EXPECT_EQ(steps, (std::vector{Arrow::Up, Arrow::Down}));
    EXPECT_FALSE(timer.running);
    EXPECT_FALSE(arrows.looksPressed(Arrow::Down));
}

TEST_F(ArrowButtonsTest, ReleasedElsewhereNoStep) {
    arrows.press(Arrow::Up);
    arrows.release(Arrow::Down);
    arrows.press(Arrow::Up);
    arrows.moveTo(Arrow::None);
    EXPECT_FALSE(arrows.looksPressed(Arrow::Up));
    arrows.release(Arrow::None);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(timer.running);
}

// Taken away mid-press, held or repeating: the hold ends and nothing more steps, not even a
// later release over the arrow.
TEST_F(ArrowButtonsTest, APressTakenAwayEndsAsAReleaseElsewhere) {
    arrows.press(Arrow::Up);
    arrows.tick();
    arrows.takenAway();
    EXPECT_FALSE(timer.running);
    EXPECT_FALSE(arrows.looksPressed(Arrow::Up));
    arrows.tick();
    arrows.release(Arrow::Up);
    EXPECT_EQ(steps, std::vector{Arrow::Up});
}

// Back over the held arrow before the release, the click counts again.
TEST_F(ArrowButtonsTest, LeavingAndComingBackStillSteps) {
    arrows.press(Arrow::Down);
    arrows.moveTo(Arrow::Up);
    arrows.moveTo(Arrow::Down);
    EXPECT_TRUE(arrows.looksPressed(Arrow::Down));
    arrows.release(Arrow::Down);
    EXPECT_EQ(steps, std::vector{Arrow::Down});
}

// A double click as the toolkits send it: press, release, double click, release, where some
// also send a second press before the double click.
TEST_F(ArrowButtonsTest, ADoubleClickStepsAtTheFirstReleaseAndTheSecondPress) {
    for (const bool secondPress : {false, true}) {
        steps.clear();
        arrows.press(Arrow::Up);
        arrows.release(Arrow::Up);
        EXPECT_EQ(steps.size(), 1u);
        if (secondPress) arrows.press(Arrow::Up);
        arrows.doubleClick(Arrow::Up);
        EXPECT_EQ(steps.size(), 2u) << "second press: " << secondPress;
        // Held on, the arrow repeats as after any press.
        EXPECT_TRUE(arrows.looksPressed(Arrow::Up));
        EXPECT_TRUE(timer.running);
        arrows.release(Arrow::Up);
        EXPECT_EQ(steps, (std::vector{Arrow::Up, Arrow::Up})) << "second press: " << secondPress;
    }
}

TEST_F(ArrowButtonsTest, ADoubleClickOnNeitherArrowDoesNotStep) {
    arrows.doubleClick(Arrow::None);
    arrows.release(Arrow::None);
    EXPECT_TRUE(steps.empty());
}

// Taps, each let go over the arrow it pressed: which of them were a double click's second press,
// stepping at once (the double-click time here 400 ms).
struct TapsRow {
    const char* name;
    std::vector<std::pair<Arrow, double>> taps;
    std::vector<bool> secondPress;
};

TEST_F(ArrowButtonsTest, ASecondTapWithinTheDoubleClickTimeIsADoubleClick) {
    const std::vector<TapsRow> rows{
        {"within the time", {{Arrow::Up, 1000}, {Arrow::Up, 1250}}, {false, true}},
        {"at the time's end", {{Arrow::Down, 1000}, {Arrow::Down, 1400}}, {false, true}},
        {"just after it", {{Arrow::Up, 1000}, {Arrow::Up, 1400.5}}, {false, false}},
        {"on the other arrow", {{Arrow::Up, 1000}, {Arrow::Down, 1100}}, {false, false}},
        {"after a tap between the arrows", {{Arrow::None, 1000}, {Arrow::Up, 1100}}, {false, false}},
        {"a third tap begins anew", {{Arrow::Up, 0}, {Arrow::Up, 100}, {Arrow::Up, 200}, {Arrow::Up, 300}},
         {false, true, false, true}},
        {"a late tap begins a double click", {{Arrow::Up, 0}, {Arrow::Up, 900}, {Arrow::Up, 1000}}, {false, false, true}},
    };
    for (const auto& row : rows) {
        ArrowButtons tapped{timer, kDoubleClickMs, [this](Arrow arrow) { steps.push_back(arrow); }};
        std::vector<bool> secondPress;
        for (const auto& [at, timeMs] : row.taps) {
            steps.clear();
            tapped.tap(at, timeMs);
            secondPress.push_back(!steps.empty());
            tapped.release(at);
            EXPECT_EQ(steps.size(), at == Arrow::None ? 0u : 1u) << row.name << ": one step for each tap on an arrow";
        }
        EXPECT_EQ(secondPress, row.secondPress) << row.name;
    }
}

// A stray release, at start or after a whole click, neither steps nor touches the timer.
TEST_F(ArrowButtonsTest, AReleaseWithNothingHeldDoesNothing) {
    arrows.release(Arrow::Up);
    arrows.tick();
    EXPECT_TRUE(steps.empty());
    arrows.press(Arrow::Up);
    arrows.release(Arrow::Up);
    const int stopsAfterClick = timer.stops;
    for (const Arrow at : {Arrow::Up, Arrow::None}) arrows.release(at);
    EXPECT_EQ(steps, std::vector{Arrow::Up});
    EXPECT_EQ(timer.stops, stopsAfterClick);
}

// Steps come at 300, 575, 825, 1050, 1250, 1425, 1575, 1700, 1800 ms after the press, then
// every 100 ms: each tick shortens the interval before its step.
TEST_F(ArrowButtonsTest, HeldTheStepsComeFasterUntilEvery100Ms) {
    const std::vector<int> expected{300, 575, 825, 1050, 1250, 1425, 1575, 1700, 1800, 1900, 2000};
    arrows.press(Arrow::Up);
    std::vector<int> stepTimes;
    for (int time = timer.intervalMs; stepTimes.size() < expected.size(); time += timer.intervalMs) {
        arrows.tick();
        stepTimes.push_back(time);
    }
    EXPECT_EQ(stepTimes, expected);
    EXPECT_EQ(steps, std::vector<Arrow>(expected.size(), Arrow::Up));
}

// Off the held arrow a tick does nothing, and the timer keeps its pace for when it comes back.
TEST_F(ArrowButtonsTest, HeldOffTheArrowTicksDoNotStep) {
    arrows.press(Arrow::Down);
    arrows.moveTo(Arrow::Up);
    arrows.tick();
    arrows.tick();
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(timer.running);
    EXPECT_EQ(timer.intervalMs, 300);
    arrows.moveTo(Arrow::Down);
    arrows.tick();
    EXPECT_EQ(steps, std::vector{Arrow::Down});
    EXPECT_EQ(timer.intervalMs, 275);
}

TEST_F(ArrowButtonsTest, APressStartsTheScheduleAfresh) {
    arrows.press(Arrow::Up);
    for (int i = 0; i < 5; ++i) arrows.tick();
    arrows.release(Arrow::None);
    arrows.press(Arrow::Up);
    EXPECT_EQ(timer.intervalMs, 300);
}

} // namespace
} // namespace korpometer
