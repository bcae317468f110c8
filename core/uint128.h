// SPDX-License-Identifier: GPL-3.0-or-later
// A 128-bit unsigned integer: room for 29 decimal digits and for a significand with its rounding
// bits. Written out in two 64-bit halves rather than taken from the compiler's unsigned __int128,
// which 32-bit targets lack, so that every target runs the same arithmetic the tests check.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace korpometer {

class UInt128 {
public:
    UInt128() = default;
    UInt128(std::uint64_t value) : low_(value) {} // NOLINT: a whole number widens implicitly

    std::uint64_t High() const { return high_; }
    std::uint64_t Low() const { return low_; }
    int BitWidth() const { return high_ != 0 ? 64 + std::bit_width(high_) : std::bit_width(low_); }

    friend bool operator==(const UInt128&, const UInt128&) = default;
    friend std::strong_ordering operator<=>(const UInt128& a, const UInt128& b) {
        return a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
    }

    friend UInt128 operator+(const UInt128& a, const UInt128& b) {
        const std::uint64_t low = a.low_ + b.low_;
        return UInt128(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
    }
    friend UInt128 operator-(const UInt128& a, const UInt128& b) {
        return UInt128(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
    }
    // Times a factor below 2^32, in 32-bit pieces so that no partial product overflows.
    friend UInt128 operator*(const UInt128& a, std::uint32_t factor) {
        const std::uint64_t lowLow = (a.low_ & 0xFFFFFFFFu) * factor;
        const std::uint64_t lowHigh = (a.low_ >> 32) * factor + (lowLow >> 32);
        return UInt128(a.high_ * factor + (lowHigh >> 32), (lowHigh << 32) | (lowLow & 0xFFFFFFFFu));
    }
    friend UInt128 operator&(const UInt128& a, const UInt128& b) { return UInt128(a.high_ & b.high_, a.low_ & b.low_); }
    friend UInt128 operator|(const UInt128& a, const UInt128& b) { return UInt128(a.high_ | b.high_, a.low_ | b.low_); }
    // Shifts by 0 to 127 bits.
    friend UInt128 operator<<(const UInt128& a, int bits) {
        if (bits == 0) return a;
        if (bits >= 64) return UInt128(a.low_ << (bits - 64), 0);
        return UInt128((a.high_ << bits) | (a.low_ >> (64 - bits)), a.low_ << bits);
    }
    friend UInt128 operator>>(const UInt128& a, int bits) {
        if (bits == 0) return a;
        if (bits >= 64) return UInt128(0, a.high_ >> (bits - 64));
        return UInt128(a.high_ >> bits, (a.low_ >> bits) | (a.high_ << (64 - bits)));
    }

private:
    UInt128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

} // namespace korpometer
