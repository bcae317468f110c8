// SPDX-License-Identifier: GPL-3.0-or-later
// Values of the extended format for the tests' tables, built the same on every CPU: whole
// numbers as such, others from their exact parts or their bits.
#pragma once

#include "korpometer/core/extended.h"

#include <cstdint>
#include <ostream>

namespace korpometer {

// Its bits and, roughly, its value, for test messages. (Not in the core: iostreams would come
// into every program with it.)
inline std::ostream& operator<<(std::ostream& out, SoftExtended x) {
    const auto flags = out.flags();
    out << ToDouble(x) << " [0x" << std::hex << x.SignAndExponent() << ":" << x.Significand() << "]";
    out.flags(flags);
    return out;
}

} // namespace korpometer

namespace korpometer::test {

// magnitude * 2^exponent2, exactly.
inline Extended Exact(std::uint64_t magnitude, int exponent2) { return ExactExtended(false, magnitude, exponent2); }
// The value with these bits: the sign and biased exponent, and the significand.
inline Extended WithBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    return ExtendedFromSoft(SoftExtended::FromBits(signAndExponent, significand));
}

inline const Extended kInfinity = ExtendedInfinity(false);
inline const Extended kLargestExtended = Exact(~std::uint64_t{0}, 16383 - 63);
inline const Extended kSmallestSubnormal = Exact(1, -16445);

} // namespace korpometer::test
