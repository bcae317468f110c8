// SPDX-License-Identifier: GPL-3.0-or-later
// Which colours a button with a face of its own is drawn in, and its face under the pointer.
#include "korpometer/behaviour/button_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korpometer {
namespace {

constexpr ButtonFace kBerechnen{{255, 0, 0}, {0, 0, 0}};

TEST(ButtonFace, TheDefinedFaceUnlessHighContrastIsOn) {
    EXPECT_EQ(FaceToDraw(kBerechnen, false), kBerechnen);
    EXPECT_EQ(FaceToDraw(kBerechnen, true), std::nullopt); // the system's colours
    EXPECT_EQ(FaceToDraw(std::nullopt, false), std::nullopt);
    EXPECT_EQ(FaceToDraw(std::nullopt, true), std::nullopt);
}

// WCAG 2's contrast ratio of two sRGB colours.
double Contrast(Colour a, Colour b) {
    const auto luminance = [](Colour c) {
        const auto linear = [](int channel) {
            const double v = channel / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
    };
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

struct HotCase {
    Colour face;
    Colour hot;
};

class HotFaceTest : public testing::TestWithParam<HotCase> {};

TEST_P(HotFaceTest, AQuarterOfTheWayToWhite) { EXPECT_EQ(HotFace(GetParam().face), GetParam().hot); }

INSTANTIATE_TEST_SUITE_P(ButtonFace, HotFaceTest, testing::Values(
    HotCase{{255, 0, 0}, {255, 63, 63}},
    HotCase{{0, 0, 0}, {63, 63, 63}},
    HotCase{{255, 255, 255}, {255, 255, 255}},
    HotCase{{100, 200, 3}, {138, 213, 66}}));

// Black text reads on Berechnen's face, hot or not, as the Qt window's does (4.5 : 1 at least).
TEST(ButtonFace, BerechnensTextReadsOnItsFaceAndItsHotFace) {
    EXPECT_GE(Contrast(kBerechnen.face, kBerechnen.text), 4.5);
    EXPECT_GE(Contrast(HotFace(kBerechnen.face), kBerechnen.text), 4.5);
}

} // namespace
} // namespace korpometer
