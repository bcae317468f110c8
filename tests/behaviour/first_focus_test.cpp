// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard focus starts: the first control in tab order that can take it.
#include "korpometer/behaviour/first_focus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace korpometer {
namespace {

TEST(FirstFocus, IsTheFirstInTabOrderThatCanTakeIt) {
    constexpr std::array<int, 4> tabOrder{1, 2, 3, 4}; // Berechnen, weight, height, Beenden
    const auto focusable = [](std::initializer_list<int> can) { return [can](int c) { return std::find(can.begin(), can.end(), c) != can.end(); }; };
    EXPECT_EQ(FirstFocus<int>(tabOrder, focusable({1, 2, 3, 4})), 1);
    EXPECT_EQ(FirstFocus<int>(tabOrder, focusable({3, 4})), 3);  // the first ones disabled or hidden
    EXPECT_EQ(FirstFocus<int>(tabOrder, focusable({})), 0);      // none can: no control
}

} // namespace
} // namespace korpometer
