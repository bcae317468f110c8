// SPDX-License-Identifier: GPL-3.0-or-later
// The number the calculation works in: the 80-bit extended format. On x86 it is the x87's own
// long double; on every other CPU, or where the build asks for it (KORPOMETER_SOFTWARE_EXTENDED),
// the same bits computed in software (SoftExtended). The arithmetic is written once, against
// Extended and the functions below, which both give alike.
#pragma once

#include "korpometer/core/soft_extended.h"

#include <cstdint>

#ifndef KORPOMETER_SOFTWARE_EXTENDED
#if defined(__x86_64__) || defined(__i386__)
#define KORPOMETER_SOFTWARE_EXTENDED 0
#else
#define KORPOMETER_SOFTWARE_EXTENDED 1
#endif
#endif

#if !KORPOMETER_SOFTWARE_EXTENDED
#include <cmath>
#include <limits>
#endif

namespace korpometer {

#if KORPOMETER_SOFTWARE_EXTENDED

using Extended = SoftExtended;

inline Extended ExtendedFromSoft(SoftExtended x) { return x; }
inline Extended ExtendedFromWhole(std::uint64_t x) { return SoftExtended::Exact(false, x, 0); }

#else

static_assert(std::numeric_limits<long double>::digits == 64, "the x87 path needs the 80-bit extended long double");
using Extended = long double;

inline bool IsNaN(long double x) { return std::isnan(x); }
inline bool IsInf(long double x) { return std::isinf(x); }
inline bool IsFinite(long double x) { return std::isfinite(x); }
inline bool SignBit(long double x) { return std::signbit(x); }
inline double ToDouble(long double x) { return static_cast<double>(x); }
// The program never leaves the default rounding mode, so llrint rounds ties to even.
inline long long RoundHalfEven(long double x) { return std::llrint(x); }
// Ten times the exact value, not the product rounded to extended first: the software's rounding.
inline long long RoundedTenths(long double x) { return RoundedTenths(SoftExtended::FromX87(x)); }

inline Extended ExtendedFromSoft(SoftExtended x) { return x.ToX87(); }
// Exact: every 64-bit whole number fits the significand.
inline Extended ExtendedFromWhole(std::uint64_t x) { return static_cast<long double>(x); }

#endif

// magnitude * 2^exponent2, which must be representable.
inline Extended ExactExtended(bool negative, std::uint64_t magnitude, int exponent2) {
    return ExtendedFromSoft(SoftExtended::Exact(negative, magnitude, exponent2));
}
inline Extended ExtendedInfinity(bool negative) { return ExtendedFromSoft(SoftExtended::Infinity(negative)); }
inline Extended ExtendedQuietNaN() { return ExtendedFromSoft(SoftExtended::QuietNaN()); }

#if defined(__x86_64__) || defined(__i386__)
// The value as the x87 holds it, whichever path computed it: for comparing with the hardware.
inline long double ToX87(long double x) { return x; }
inline long double ToX87(SoftExtended x) { return x.ToX87(); }
#endif

} // namespace korpometer
