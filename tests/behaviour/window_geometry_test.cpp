// SPDX-License-Identifier: GPL-3.0-or-later
// Where the spinner stands beside its box, and how the result line grows from its corner.
#include "korpometer/behaviour/window_geometry.h"

#include <gtest/gtest.h>

namespace korpometer {
namespace {

TEST(SpinnerBesideBox, FlushRightAtTheBoxHeight) {
    EXPECT_EQ(SpinnerBesideBox({292, 141, 78, 28}, 32), (Rect{370, 141, 32, 28})); // the height box
    EXPECT_EQ(SpinnerBesideBox({10, 20, 100, 40}, 32), (Rect{110, 20, 32, 40}));   // moved and resized
    EXPECT_EQ(SpinnerBesideBox({0, 0, 0, 0}, 16), (Rect{0, 0, 16, 0}));
}

TEST(GrownFromCorner, KeepsTheCornerAndTakesTheTextSize) {
    const Rect resultLine{41, 240, 1, 1};
    EXPECT_EQ(GrownFromCorner(resultLine, {190, 21}), (Rect{41, 240, 190, 21}));
    EXPECT_EQ(GrownFromCorner({41, 240, 190, 21}, {120, 21}), (Rect{41, 240, 120, 21})); // a shorter line shrinks it
    EXPECT_EQ(GrownFromCorner({41, 240, 190, 21}, {0, 0}), resultLine);                  // no text: 1 by 1
    EXPECT_EQ(GrownFromCorner(resultLine, {0, 21}), (Rect{41, 240, 1, 21}));
}

} // namespace
} // namespace korpometer
