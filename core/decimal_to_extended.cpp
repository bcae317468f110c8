// SPDX-License-Identifier: GPL-3.0-or-later
// Exact decimal-to-binary rounding: short numbers take one exact floating-point operation, the
// rest an integer long division that yields the significand with its rounding bits.
#include "decimal_to_extended.h"

#include "big_uint.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace korpometer {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the calculation needs the 80-bit extended format");

constexpr int kSignificandBits = 64;
constexpr int kMaxExponent = 16383;      // of the leading bit of the largest finite value
constexpr int kLowestBitExponent = -16445; // of the smallest subnormal

// Powers of ten up to 10^27 are exact in extended precision (5^27 < 2^64).
constexpr int kLargestExactPowerOf10 = 27;
constexpr std::array<long double, kLargestExactPowerOf10 + 1> kExactPowersOf10 = [] {
    std::array<long double, kLargestExactPowerOf10 + 1> powers{};
    long double power = 1;
    for (auto& entry : powers) { entry = power; power *= 10; }
    return powers;
}();

// Decimal exponents past which no significand below 10^29 can reach a finite non-zero value.
constexpr int kDigitsBeyondOverflow = 4933;   // 10^4933 exceeds the largest extended value
constexpr int kDigitsBelowUnderflow = -4952;  // 10^-4952 is below half the smallest subnormal

// The value stays below 10^29, so the powers of ten never leave 128 bits.
int DecimalDigits(UInt128 value) {
    int digits = 0;
    for (UInt128 power = 1; value >= power; power = power * 10) ++digits;
    return digits;
}

long double Signed(long double magnitude, bool negative) { return negative ? -magnitude : magnitude; }

// Rounds (quotient + a fraction that is non-zero exactly when `inexact`) * 2^exponent2, where the
// quotient has at least two bits more than the significand keeps.
long double RoundToExtended(UInt128 quotient, bool inexact, int exponent2) {
    const int leadingExponent = quotient.BitWidth() - 1 + exponent2;
    if (leadingExponent > kMaxExponent) return std::numeric_limits<long double>::infinity();
    const int lowestKeptExponent = std::max(leadingExponent - (kSignificandBits - 1), kLowestBitExponent);
    const int dropped = lowestKeptExponent - exponent2;
    if (dropped > 127) return 0; // far below half of the lowest kept bit

    const UInt128 one = 1;
    UInt128 kept = quotient >> dropped;
    const UInt128 rest = quotient & ((one << dropped) - 1);
    const UInt128 half = one << (dropped - 1);
    if (rest > half || (rest == half && (inexact || (kept.Low() & 1) != 0))) kept = kept + 1;
    // A carry out of the top bit still converts exactly; past the range ldexp gives infinity.
    return std::ldexp(kept.ToLongDouble(), lowestKeptExponent);
}

long double ExactConversion(UInt128 significand, int exponent10) {
    BigUint numerator(significand);
    BigUint denominator(1);
    if (exponent10 >= 0) numerator.MultiplyByPowerOf5(static_cast<unsigned>(exponent10));
    else denominator.MultiplyByPowerOf5(static_cast<unsigned>(-exponent10));

    // Scale so that the quotient has 66 or 67 bits: the 64 kept, a rounding bit and more.
    constexpr int kQuotientBits = kSignificandBits + 2;
    const int shift = kQuotientBits - (static_cast<int>(numerator.BitLength()) - static_cast<int>(denominator.BitLength()));
    if (shift > 0) numerator.ShiftLeft(static_cast<unsigned>(shift));
    else denominator.ShiftLeft(static_cast<unsigned>(-shift));

    UInt128 quotient = 0;
    denominator.ShiftLeft(kQuotientBits);
    for (int bit = kQuotientBits; bit >= 0; --bit) {
        if (numerator >= denominator) {
            numerator.Subtract(denominator);
            quotient = quotient | (UInt128(1) << bit);
        }
        denominator.ShiftRightOne();
    }
    return RoundToExtended(quotient, !numerator.IsZero(), exponent10 - shift);
}

} // namespace

long double DecimalToExtended(UInt128 significand, int exponent10, bool negative) {
    if (significand == 0) return Signed(0, negative);

    // Both operands exact, so the one rounding of the hardware operation is the only one.
    if (significand.High() == 0 && std::abs(exponent10) <= kLargestExactPowerOf10) {
        const auto exact = static_cast<long double>(significand.Low());
        const long double power = kExactPowersOf10[static_cast<std::size_t>(std::abs(exponent10))];
        return Signed(exponent10 >= 0 ? exact * power : exact / power, negative);
    }

    const int magnitude = exponent10 + DecimalDigits(significand); // value < 10^magnitude
    if (magnitude > kDigitsBeyondOverflow) return Signed(std::numeric_limits<long double>::infinity(), negative);
    if (magnitude <= kDigitsBelowUnderflow) return Signed(0, negative);
    return Signed(ExactConversion(significand, exponent10), negative);
}

} // namespace korpometer
