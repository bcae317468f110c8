// SPDX-License-Identifier: GPL-3.0-or-later
// Unsigned integers of any size, with just what exact decimal-to-binary conversion needs.
#pragma once

#include "uint128.h"

#include <cstdint>
#include <vector>

namespace korpometer {

class BigUint {
public:
    explicit BigUint(UInt128 value);

    void MultiplyBy(std::uint32_t factor);
    void MultiplyByPowerOf5(unsigned exponent);
    void ShiftLeft(unsigned bits);
    void ShiftRightOne();
    // Requires *this >= other.
    void Subtract(const BigUint& other);

    unsigned BitLength() const;
    bool IsZero() const { return limbs_.empty(); }
    friend bool operator>=(const BigUint& a, const BigUint& b);

private:
    void Trim();

    std::vector<std::uint32_t> limbs_; // least significant first, no leading zero limbs
};

} // namespace korpometer
