// SPDX-License-Identifier: GPL-3.0-or-later
// Exact decimal-to-binary rounding: short numbers take one exact floating-point operation, the
// rest an integer long division that yields the significand with its rounding bits.
#include "decimal_to_extended.h"

#include "big_uint.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace korpometer {
namespace {

constexpr int kSignificandBits = 64;

// Powers of ten up to 10^27 are exact in extended precision (5^27 < 2^64).
constexpr int kLargestExactPowerOf10 = 27;
const std::array<Extended, kLargestExactPowerOf10 + 1> kExactPowersOf10 = [] {
    std::array<Extended, kLargestExactPowerOf10 + 1> powers{};
    std::uint64_t powerOf5 = 1;
    for (int k = 0; k <= kLargestExactPowerOf10; ++k, powerOf5 *= 5) {
        powers[static_cast<std::size_t>(k)] = ExactExtended(false, powerOf5, k);
    }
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

Extended Signed(Extended magnitude, bool negative) { return negative ? -magnitude : magnitude; }

Extended ExactConversion(UInt128 significand, int exponent10, bool negative) {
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
    // Rounded once, from the quotient's own bits and whether anything remained.
    return ExtendedFromSoft(
        SoftExtended::Nearest(negative, quotient.High(), quotient.Low(), !numerator.IsZero(), exponent10 - shift));
}

} // namespace

Extended DecimalToExtended(UInt128 significand, int exponent10, bool negative) {
    if (significand == 0) return Signed(0, negative);

    // Both operands exact, so the one rounding of the hardware operation is the only one.
    if (significand.High() == 0 && std::abs(exponent10) <= kLargestExactPowerOf10) {
        const Extended exact = ExtendedFromWhole(significand.Low());
        const Extended power = kExactPowersOf10[static_cast<std::size_t>(std::abs(exponent10))];
        return Signed(exponent10 >= 0 ? exact * power : exact / power, negative);
    }

    const int magnitude = exponent10 + DecimalDigits(significand); // value < 10^magnitude
    if (magnitude > kDigitsBeyondOverflow) return ExtendedInfinity(negative);
    if (magnitude <= kDigitsBelowUnderflow) return Signed(0, negative);
    return ExactConversion(significand, exponent10, negative);
}

} // namespace korpometer
