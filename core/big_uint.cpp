// SPDX-License-Identifier: GPL-3.0-or-later
// Schoolbook arithmetic on 32-bit limbs; numbers stay below about 12,000 bits here.
#include "big_uint.h"

#include <algorithm>
#include <bit>

namespace korpometer {

// Scales, subtracts and compares unsigned numbers in place, carrying from the lowest limb upwards.
// Zero is an empty vector and any other value has a non-zero top limb; the zero test, bit length
// and comparison rely on this, so operations that can clear top limbs end with Trim.
// ExactConversion scales a numerator and denominator here, then divides by comparing, subtracting
// and halving.
BigUint::BigUint(UInt128 value) {
    for (; value != 0; value = value >> 32) limbs_.push_back(static_cast<std::uint32_t>(value.Low()));
}

void BigUint::MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is still below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
}

void BigUint::MultiplyByPowerOf5(unsigned exponent) {
    constexpr unsigned kLargestStep = 13; // 5^13 is the largest power of five in 32 bits
    constexpr std::uint32_t kStepFactor = 1220703125;
    // An exponent of 30 takes two steps of 13 and leaves 4, so rest becomes 625.
    for (; exponent >= kLargestStep; exponent -= kLargestStep) MultiplyBy(kStepFactor);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    MultiplyBy(rest);
}

void BigUint::ShiftLeft(unsigned bits) {
    // Inserting limbs into zero would leave zeros on top, and IsZero would fail.
    if (IsZero()) return;
    const unsigned wholeLimbs = bits / 32;
    const unsigned partBits = bits % 32;
    // With partBits 0, the shift by 32 - partBits would be undefined.
    if (partBits != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - partBits);
            limb = (limb << partBits) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), wholeLimbs, 0);
}

void BigUint::ShiftRightOne() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // Limb i + 1 is still unshifted here because the loop runs upwards.
        const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
        limbs_[i] = (limbs_[i] >> 1) | (high << 31);
    }
    Trim();
}

void BigUint::Subtract(const BigUint& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t difference = std::int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? other.limbs_[i] : 0);
        borrow = difference < 0 ? 1 : 0;
        // Adds 2^32 back after a borrow: 0 - 1 stores 0xFFFFFFFF and borrows 1.
        limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim();
}

unsigned BigUint::BitLength() const {
    if (IsZero()) return 0;
    // For 2^32 the limbs are {0, 1}, giving 32 + 1 = 33.
    return static_cast<unsigned>((limbs_.size() - 1) * 32 + std::bit_width(limbs_.back()));
}

bool operator>=(const BigUint& a, const BigUint& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() > b.limbs_.size();
    // Compares from the top limb down; equal numbers give true.
    return !std::lexicographical_compare(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin(), b.limbs_.rend());
}

void BigUint::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

} // namespace korpometer
