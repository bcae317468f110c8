// SPDX-License-Identifier: GPL-3.0-or-later
// The 80-bit extended format computed in software, for CPUs without the x87: the x87's own bits
// (sign, 15-bit biased exponent, 64-bit significand with its explicit integer bit) and the
// operations the calculation uses, each rounded as the x87 rounds at 64-bit precision, to nearest
// with ties to even, with its overflow to infinity, gradual underflow, NaNs and signed zeros.
#pragma once

#include <cstdint>

namespace korpometer {

class SoftExtended {
public:
    constexpr SoftExtended() = default; // +0

    // A whole number, exactly (every int fits the 64-bit significand).
    constexpr SoftExtended(int value) { // NOLINT: a whole number widens implicitly, as to long double
        if (value == 0) return;
        const bool negative = value < 0;
        std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                                           : static_cast<std::uint64_t>(value);
        int width = 0;
        for (std::uint64_t rest = magnitude; rest != 0; rest >>= 1) ++width;
        significand_ = magnitude << (64 - width);
        signAndExponent_ = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (kBias + width - 1));
    }

    // No floating-point value converts silently: it would be cut to a whole number.
    SoftExtended(double) = delete;
    SoftExtended(long double) = delete;

    static constexpr SoftExtended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
        SoftExtended x;
        x.signAndExponent_ = signAndExponent;
        x.significand_ = significand;
        return x;
    }
    constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // The value nearest to (high * 2^64 + low + f) * 2^exponent2, where 0 < f < 1 exactly when
    // `inexact`; an inexact integer needs at least 66 bits, so its own bits decide the rounding.
    static SoftExtended Nearest(bool negative, std::uint64_t high, std::uint64_t low, bool inexact, int exponent2);
    // magnitude * 2^exponent2, which must be representable.
    static SoftExtended Exact(bool negative, std::uint64_t magnitude, int exponent2) {
        return Nearest(negative, 0, magnitude, false, exponent2);
    }
    static constexpr SoftExtended Infinity(bool negative) { return FromBits(negative ? 0xFFFF : 0x7FFF, kIntegerBit); }
    static constexpr SoftExtended QuietNaN() { return FromBits(0x7FFF, kIntegerBit | kQuietBit); }

    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator-(SoftExtended a) {
        return FromBits(static_cast<std::uint16_t>(a.signAndExponent_ ^ 0x8000), a.significand_);
    }
    // IEEE comparisons: a NaN is unordered with everything, +0 equals -0.
    friend bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::Equal; }
    friend bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::Less; }
    friend bool operator>(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::Greater; }
    friend bool operator<=(SoftExtended a, SoftExtended b) { return a < b || a == b; }
    friend bool operator>=(SoftExtended a, SoftExtended b) { return a > b || a == b; }

#if defined(__x86_64__) || defined(__i386__)
    // The same bits as the x87's long double: for the x87's value in tenths, which the software
    // rounds exactly, and for comparing the two.
    static SoftExtended FromX87(long double value);
    long double ToX87() const;
#endif

private:
    enum class Order { Less, Equal, Greater, Unordered };
    static Order Compare(SoftExtended a, SoftExtended b);

    static constexpr int kBias = 16383;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

bool IsNaN(SoftExtended x);
bool IsInf(SoftExtended x);
bool IsFinite(SoftExtended x);
bool SignBit(SoftExtended x);
// Rounded to nearest, ties to even, as the x87 stores a double.
double ToDouble(SoftExtended x);
// Rounded to a whole number, ties to even, for a finite x from -2^63 to below 2^63 - 1/2.
long long RoundHalfEven(SoftExtended x);
// Ten times the exact value, rounded to a whole number, ties to even: 229 for 22.95 (whose
// binary value lies just below). For a finite x below 10^15 in magnitude.
long long RoundedTenths(SoftExtended x);

} // namespace korpometer
