// SPDX-License-Identifier: GPL-3.0-or-later
// The core's own 128-bit integer against the compiler's unsigned __int128, on every operation the
// conversions use, with random operands and every shift width.
#include "uint128.h"

#include <gtest/gtest.h>

#include <random>

namespace korpometer {
namespace {

// 32-bit targets have no unsigned __int128: there the 64-bit builds' comparison stands, and the
// 32-bit program's results are compared bit for bit with theirs (bmi_results).
#ifdef __SIZEOF_INT128__
__extension__ using Native = unsigned __int128;

Native AsNative(const UInt128& value) { return (Native{value.High()} << 64) | value.Low(); }

UInt128 FromNative(Native value) {
    return (UInt128(static_cast<std::uint64_t>(value >> 64)) << 64) | UInt128(static_cast<std::uint64_t>(value));
}

class UInt128Test : public testing::Test {
protected:
    std::mt19937_64 random_{20261214};

    // Values of every size, with runs of ones and zeros where carries and borrows happen.
    Native Any() {
        const Native full = (Native{random_()} << 64) | random_();
        switch (random_() % 4) {
        case 0: return full >> (random_() % 128);
        case 1: return ~Native{0} >> (random_() % 128);
        case 2: return Native{1} << (random_() % 128);
        default: return full;
        }
    }
};

TEST_F(UInt128Test, ArithmeticAgreesWithTheCompiler) {
    for (int i = 0; i < 100000; ++i) {
        const Native a = Any();
        const Native b = Any();
        const auto factor = static_cast<std::uint32_t>(random_());
        ASSERT_EQ(AsNative(FromNative(a) + FromNative(b)), a + b);
        ASSERT_EQ(AsNative(FromNative(a) - FromNative(b)), a - b);
        ASSERT_EQ(AsNative(FromNative(a) * factor), a * factor);
        ASSERT_EQ(AsNative(FromNative(a) & FromNative(b)), a & b);
        ASSERT_EQ(AsNative(FromNative(a) | FromNative(b)), a | b);
        ASSERT_EQ(FromNative(a) < FromNative(b), a < b);
        ASSERT_EQ(FromNative(a) == FromNative(b), a == b);
    }
}

TEST_F(UInt128Test, EveryShiftWidth) {
    for (int bits = 0; bits < 128; ++bits) {
        for (int i = 0; i < 200; ++i) {
            const Native a = Any();
            ASSERT_EQ(AsNative(FromNative(a) << bits), a << bits) << bits;
            ASSERT_EQ(AsNative(FromNative(a) >> bits), a >> bits) << bits;
        }
    }
}

#endif

TEST(UInt128, BitWidth) {
    EXPECT_EQ(UInt128(0).BitWidth(), 0);
    EXPECT_EQ(UInt128(1).BitWidth(), 1);
    EXPECT_EQ((UInt128(1) << 64).BitWidth(), 65);
    EXPECT_EQ((UInt128(1) << 127).BitWidth(), 128);
}

} // namespace
} // namespace korpometer
