// A 128-bit unsigned integer: room for 29 decimal digits and for a significand with its
// rounding bits.
#pragma once

#include <bit>
#include <cstdint>

namespace korpometer {

__extension__ using UInt128 = unsigned __int128;

inline int BitWidth(UInt128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(value));
}

} // namespace korpometer
