// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended arithmetic against the x87 itself, bit for bit, over generated operands
// aimed at where rounding is hard: ties, exact results, the overflow and underflow edges,
// subnormals, NaNs and signed zeros. KORPOMETER_DIFFERENTIAL_CASES sets how many in all (default
// ten million); the x87 is the reference, so where the two differ the software is wrong.
#include "extended_values.h"
#include "korpometer/core/soft_extended.h"
#include "to_chars_tenths.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

namespace korpometer {
namespace {

constexpr int kBias = 16383;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

long long CaseCount() {
    const char* set = std::getenv("KORPOMETER_DIFFERENTIAL_CASES");
    return set != nullptr ? std::atoll(set) : 10'000'000;
}

// Each operation's share of the cases.
long long Share(int percent) { return CaseCount() * percent / 100; }

std::string Bits(SoftExtended x) {
    std::ostringstream out;
    out << x;
    return out.str();
}

class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Bits64() { return random_(); }
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    bool Coin() { return (random_() & 1) != 0; }

    // A significand with few significant bits now and then, so products and quotients are
    // often exact or exactly halfway, or with many ones, so rounding up carries into a new bit.
    std::uint64_t Significand() {
        switch (Below(6)) {
        case 0: case 1: return (random_() | kIntegerBit) & (~std::uint64_t{0} << Below(64));
        case 2: return (~std::uint64_t{0} << Below(14)) | (random_() & ((std::uint64_t{1} << Below(14)) - 1));
        default: return random_() | kIntegerBit;
        }
    }

    SoftExtended Finite(int biasedExponent) {
        const std::uint16_t sign = Coin() ? 0x8000 : 0;
        if (biasedExponent <= 0) return SoftExtended::FromBits(sign, Significand() >> (1 + Below(63))); // subnormal
        return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | biasedExponent), Significand());
    }

    // Any value: mostly finite across the whole range, some at its ends, some special.
    SoftExtended Any() {
        switch (Below(16)) {
        case 0: return Finite(0);
        case 1: return Finite(1 + Below(70));
        case 2: return Finite(0x7FFE - Below(70));
        case 3: {
            static const SoftExtended kSpecial[] = {SoftExtended(0), -SoftExtended(0), SoftExtended::Infinity(false),
                                                    SoftExtended::Infinity(true), SoftExtended::QuietNaN(),
                                                    -SoftExtended::QuietNaN()};
            return kSpecial[Below(std::size(kSpecial))];
        }
        case 4: // a NaN with a payload, quiet or signalling
            return SoftExtended::FromBits(Coin() ? 0xFFFF : 0x7FFF, kIntegerBit | (Bits64() >> 1) | 1);
        default: return Finite(kBias - 100 + Below(200));
        }
    }

    // Two finite operands whose exact product or quotient lands near `resultExponent`.
    std::pair<SoftExtended, SoftExtended> Landing(int resultExponent, bool quotient) {
        const int first = 1 + Below(0x7FFE);
        const int second = quotient ? first - resultExponent : resultExponent - first + 2 * kBias;
        if (second < 1 || second > 0x7FFE) return {Any(), Any()};
        return {Finite(first), Finite(second)};
    }

    // Where results overflow, or fall into or below the subnormals.
    int EdgeExponent() {
        switch (Below(3)) {
        case 0: return 0x7FFE - 2 + Below(5);   // at the top
        case 1: return 1 - 66 + Below(70);       // among the subnormals
        default: return kBias - 10 + Below(20);  // ordinary
        }
    }

private:
    std::mt19937_64 random_;
};

// Runs `check` on `count` cases, stopping after a few failures.
template <typename Check> void ForCases(long long count, Check check) {
    int failures = 0;
    for (long long i = 0; i < count && failures < 10; ++i) {
        if (!check()) ++failures;
    }
    EXPECT_EQ(failures, 0);
}

// `what` describes the case, asked only where it failed.
template <typename What> bool SameBits(SoftExtended soft, long double hardware, What what) {
    const SoftExtended expected = SoftExtended::FromX87(hardware);
    if (soft.SignAndExponent() == expected.SignAndExponent() && soft.Significand() == expected.Significand()) return true;
    ADD_FAILURE() << what() << ": software " << Bits(soft) << ", x87 " << Bits(expected);
    return false;
}

TEST(SoftExtended, MultipliesAsTheX87) {
    Operands operands(1);
    ForCases(Share(30), [&] {
        SoftExtended a, b; // not a structured binding: clang 14 cannot capture one in the lambda below
        std::tie(a, b) = operands.Coin() ? std::pair(operands.Any(), operands.Any())
                                         : operands.Landing(operands.EdgeExponent(), false);
        return SameBits(a * b, a.ToX87() * b.ToX87(), [&] { return Bits(a) + " * " + Bits(b); });
    });
}

TEST(SoftExtended, DividesAsTheX87) {
    Operands operands(2);
    ForCases(Share(30), [&] {
        SoftExtended a, b;
        switch (operands.Below(3)) {
        case 0: std::tie(a, b) = std::pair(operands.Any(), operands.Any()); break;
        case 1: std::tie(a, b) = operands.Landing(operands.EdgeExponent(), true); break;
        default: { // an exact quotient q * 2^lowest that the subnormals' fewer bits must round, often a tie
            const std::uint64_t divisor = (operands.Bits64() >> 44) | 1;
            const std::uint64_t q = (operands.Bits64() >> 24) | 1;
            const int lowest = -16445 - 3 + operands.Below(6);
            const int exponentA = -16445 + operands.Below(100);
            a = SoftExtended::Exact(operands.Coin(), divisor * q, exponentA);
            b = SoftExtended::Exact(false, divisor, exponentA - lowest);
            break;
        }
        }
        return SameBits(a / b, a.ToX87() / b.ToX87(), [&] { return Bits(a) + " / " + Bits(b); });
    });
}

TEST(SoftExtended, RoundsToWholeNumbersAsTheX87) {
    Operands operands(3);
    ForCases(Share(10), [&] {
        SoftExtended x;
        switch (operands.Below(3)) {
        case 0: x = SoftExtended::Exact(operands.Coin(), (operands.Bits64() >> (2 + operands.Below(62))) | 1, -1); break;
        case 1: x = operands.Finite(kBias - 70 + operands.Below(133)); break; // from tiny to 2^62
        default: x = SoftExtended::Exact(operands.Coin(), ~std::uint64_t{0} - static_cast<std::uint64_t>(operands.Below(4)), -1); break;
        }
        if (!(x >= SoftExtended::Exact(true, 1, 63) && x < SoftExtended::Exact(false, ~std::uint64_t{0}, -1))) return true;
        const long long expected = std::llrint(x.ToX87());
        if (RoundHalfEven(x) == expected) return true;
        ADD_FAILURE() << Bits(x) << ": software " << RoundHalfEven(x) << ", x87 " << expected;
        return false;
    });
}

TEST(SoftExtended, RoundsToTenthsAsToCharsOnTheX87) {
    Operands operands(4);
    ForCases(Share(10), [&] {
        long double value;
        if (operands.Coin()) { // next to a half of a tenth: (2k + 1) / 20, and its neighbours
            const long long k = static_cast<long long>(operands.Bits64() >> (14 + operands.Below(40)));
            value = std::nextafter(static_cast<long double>(2 * k + 1) / 20, operands.Coin() ? 1e16L : -1e16L);
            if (operands.Coin()) value = static_cast<long double>(2 * k + 1) / 20;
        } else {
            value = operands.Finite(kBias - 80 + operands.Below(130)).ToX87();
        }
        if (operands.Coin()) value = -value;
        if (!(std::fabs(value) < 1e15L)) return true;
        const long long expected = ToCharsTenths(value);
        const long long soft = RoundedTenths(SoftExtended::FromX87(value));
        if (soft == expected) return true;
        ADD_FAILURE() << Bits(SoftExtended::FromX87(value)) << ": software " << soft << " tenths, to_chars " << expected;
        return false;
    });
}

TEST(SoftExtended, StoresDoublesAsTheX87) {
    Operands operands(5);
    ForCases(Share(10), [&] {
        SoftExtended x;
        switch (operands.Below(4)) {
        case 0: x = operands.Any(); break;
        case 1: x = operands.Finite(kBias - 1074 - 3 + operands.Below(60)); break; // the double's subnormals
        case 2: x = operands.Finite(kBias + 1020 + operands.Below(6)); break;      // the double's top
        default: { // halfway between two doubles, or just off it
            const std::uint64_t half = std::uint64_t{1} << 10;
            const std::uint64_t significand = (operands.Bits64() & ~(2 * half - 1)) | kIntegerBit | half;
            x = SoftExtended::FromBits(static_cast<std::uint16_t>(kBias - 50 + operands.Below(100)),
                                       significand + static_cast<std::uint64_t>(operands.Below(3)) - 1);
            break;
        }
        }
        const double soft = ToDouble(x);
        const double expected = static_cast<double>(x.ToX87());
        if (std::bit_cast<std::uint64_t>(soft) == std::bit_cast<std::uint64_t>(expected)) return true;
        ADD_FAILURE() << Bits(x) << ": software " << soft << ", x87 " << expected;
        return false;
    });
}

TEST(SoftExtended, ComparesAsTheX87) {
    Operands operands(6);
    ForCases(Share(10), [&] {
        const SoftExtended a = operands.Any();
        const SoftExtended b = operands.Below(4) == 0 ? a : operands.Below(4) == 0 ? -a : operands.Any();
        const long double x = a.ToX87();
        const long double y = b.ToX87();
        const bool same = (a == b) == (x == y) && (a < b) == (x < y) && (a > b) == (x > y) && (a <= b) == (x <= y) &&
                          (a >= b) == (x >= y) && IsNaN(a) == std::isnan(x) && IsInf(a) == std::isinf(x) &&
                          IsFinite(a) == std::isfinite(x) && SignBit(a) == std::signbit(x);
        if (!same) ADD_FAILURE() << Bits(a) << " against " << Bits(b);
        return same;
    });
}

TEST(SoftExtended, WholeNumbersAreExact) {
    for (const int value : {0, 1, -1, 100, 249, -70, 2147483647, -2147483647 - 1}) {
        EXPECT_TRUE(SameBits(SoftExtended(value), static_cast<long double>(value), [&] { return std::to_string(value); }));
    }
}

} // namespace
} // namespace korpometer
