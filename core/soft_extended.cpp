// SPDX-License-Identifier: GPL-3.0-or-later
// Extended arithmetic on integers: each operation works out the exact result (or enough of it
// and whether anything is left over), and one routine rounds that to the format.
#include "korpometer/core/soft_extended.h"

#include "uint128.h"

#include <algorithm>
#include <cstring>

namespace korpometer {
namespace {

constexpr int kBias = 16383;
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint16_t kMaxBiased = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// The x87's answer to an invalid operation: a negative quiet NaN.
constexpr SoftExtended kDefaultNaN = SoftExtended::FromBits(0xFFFF, kIntegerBit | kQuietBit);

// A binary format to round to: its precision, the exponent of its smallest subnormal's bit and
// the exponent of the leading bit of its largest finite value.
struct Format {
    int precision;
    int lowestBitExponent;
    int maxExponent;
};
constexpr Format kExtended{64, -16445, 16383};
constexpr Format kDouble{53, -1074, 1023};
// Whole numbers, as wide as the integers here: rounding to one is rounding to this format.
constexpr Format kWholeNumbers{128, 0, 127};

// significand * 2^exponent2, or an infinity.
struct Rounded {
    bool infinite = false;
    UInt128 significand = 0;
    int exponent2 = 0;
};

// The nearest value of the format to (integer + f) * 2^exponent2, 0 < f < 1 exactly when inexact.
Rounded RoundTo(const Format& format, UInt128 integer, bool inexact, int exponent2) {
    const int width = integer.BitWidth();
    if (width == 0) return {};
    const int leading = width - 1 + exponent2;
    if (leading > format.maxExponent) return {true};
    int lowest = std::max(leading - (format.precision - 1), format.lowestBitExponent);
    const int dropped = lowest - exponent2;
    if (dropped <= 0) return {false, integer << -dropped, lowest};
    if (dropped > width) return {false, 0, lowest}; // below half of the lowest bit kept

    const UInt128 one = 1;
    UInt128 kept = dropped == 128 ? UInt128(0) : integer >> dropped;
    const UInt128 rest = dropped == 128 ? integer : integer & ((one << dropped) - 1);
    const UInt128 half = one << (dropped - 1);
    if (rest > half || (rest == half && (inexact || (kept.Low() & 1) != 0))) kept = kept + 1;
    if (kept.BitWidth() > format.precision) { // the carry made it one bit longer
        kept = kept >> 1;
        ++lowest;
        if (lowest + format.precision - 1 > format.maxExponent) return {true};
    }
    return {false, kept, lowest};
}

SoftExtended Packed(bool negative, const Rounded& rounded) {
    const std::uint16_t sign = negative ? kSignBit : 0;
    if (rounded.infinite) return SoftExtended::FromBits(sign | kMaxBiased, kIntegerBit);
    const std::uint64_t significand = rounded.significand.Low();
    // A normal value has its integer bit; a subnormal has the biased exponent 0.
    const int biased = (significand & kIntegerBit) != 0 ? rounded.exponent2 + kBias + 63 : 0;
    return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

enum class Kind { Zero, Finite, Infinite, NaN };

int BiasedExponent(SoftExtended x) { return x.SignAndExponent() & kMaxBiased; }

Kind KindOf(SoftExtended x) {
    if (BiasedExponent(x) == kMaxBiased) return (x.Significand() << 1) == 0 ? Kind::Infinite : Kind::NaN;
    return x.Significand() == 0 ? Kind::Zero : Kind::Finite;
}

// A finite value as significand * 2^exponent2, the significand shifted up to its integer bit.
struct Unpacked {
    std::uint64_t significand;
    int exponent2;
};

Unpacked Normalised(SoftExtended x) {
    const int biased = BiasedExponent(x);
    const int shift = std::countl_zero(x.Significand());
    return {x.Significand() << shift, (biased == 0 ? 1 : biased) - kBias - 63 - shift};
}

UInt128 Wide(std::uint64_t high, std::uint64_t low) { return (UInt128(high) << 64) | UInt128(low); }

UInt128 FullProduct(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kLow32 = 0xFFFFFFFFu;
    const std::uint64_t lowLow = (a & kLow32) * (b & kLow32);
    const std::uint64_t lowHigh = (a & kLow32) * (b >> 32);
    const std::uint64_t highLow = (a >> 32) * (b & kLow32);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLow32) + (highLow & kLow32);
    return Wide(highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & kLow32));
}

SoftExtended Quieted(SoftExtended x) { return SoftExtended::FromBits(x.SignAndExponent(), x.Significand() | kQuietBit); }

// As the x87: a NaN operand comes back quiet. Of two, a quiet one before a signalling one, else
// the one with the larger significand, and of two alike but for the sign the positive one.
SoftExtended PropagatedNaN(SoftExtended a, SoftExtended b) {
    if (KindOf(a) != Kind::NaN) return Quieted(b);
    if (KindOf(b) != Kind::NaN) return Quieted(a);
    const bool quietA = (a.Significand() & kQuietBit) != 0;
    const bool quietB = (b.Significand() & kQuietBit) != 0;
    if (quietA != quietB) return quietA ? a : b;
    if (a.Significand() != b.Significand()) return Quieted(a.Significand() > b.Significand() ? a : b);
    return Quieted(SignBit(a) ? b : a);
}

SoftExtended Zero(bool negative) { return SoftExtended::FromBits(negative ? kSignBit : 0, 0); }

// significand * 2^exponent2 rounded to a whole number, ties to even; the callers' fit 64 bits.
std::uint64_t WholeHalfEven(UInt128 significand, int exponent2) {
    return RoundTo(kWholeNumbers, significand, false, exponent2).significand.Low();
}

} // namespace

SoftExtended SoftExtended::Nearest(bool negative, std::uint64_t high, std::uint64_t low, bool inexact, int exponent2) {
    return Packed(negative, RoundTo(kExtended, Wide(high, low), inexact, exponent2));
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
    const bool negative = SignBit(a) != SignBit(b);
    const Kind kindA = KindOf(a);
    const Kind kindB = KindOf(b);
    if (kindA == Kind::NaN || kindB == Kind::NaN) return PropagatedNaN(a, b);
    if (kindA == Kind::Infinite || kindB == Kind::Infinite) {
        return kindA == Kind::Zero || kindB == Kind::Zero ? kDefaultNaN : SoftExtended::Infinity(negative);
    }
    if (kindA == Kind::Zero || kindB == Kind::Zero) return Zero(negative);
    const Unpacked x = Normalised(a);
    const Unpacked y = Normalised(b);
    return Packed(negative, RoundTo(kExtended, FullProduct(x.significand, y.significand), false, x.exponent2 + y.exponent2));
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
    const bool negative = SignBit(a) != SignBit(b);
    const Kind kindA = KindOf(a);
    const Kind kindB = KindOf(b);
    if (kindA == Kind::NaN || kindB == Kind::NaN) return PropagatedNaN(a, b);
    if (kindA == Kind::Infinite) return kindB == Kind::Infinite ? kDefaultNaN : SoftExtended::Infinity(negative);
    if (kindB == Kind::Infinite) return Zero(negative);
    if (kindB == Kind::Zero) return kindA == Kind::Zero ? kDefaultNaN : SoftExtended::Infinity(negative);
    if (kindA == Kind::Zero) return Zero(negative);

    // Both significands in [2^63, 2^64), so the quotient is in (1/2, 2): 67 bits of it, the
    // first worth 1, leave at least two below the 64 kept, and the remainder says the rest.
    const Unpacked x = Normalised(a);
    const Unpacked y = Normalised(b);
    constexpr int kFractionBits = 66;
    UInt128 remainder = x.significand;
    const UInt128 divisor = y.significand;
    UInt128 quotient = 0;
    for (int bit = 0; bit <= kFractionBits; ++bit) {
        quotient = quotient << 1;
        if (remainder >= divisor) {
            remainder = remainder - divisor;
            quotient = quotient | UInt128(1);
        }
        remainder = remainder << 1;
    }
    return Packed(negative, RoundTo(kExtended, quotient, remainder != 0, x.exponent2 - y.exponent2 - kFractionBits));
}

SoftExtended::Order SoftExtended::Compare(SoftExtended a, SoftExtended b) {
    const Kind kindA = KindOf(a);
    const Kind kindB = KindOf(b);
    if (kindA == Kind::NaN || kindB == Kind::NaN) return Order::Unordered;
    if (kindA == Kind::Zero && kindB == Kind::Zero) return Order::Equal;
    if (SignBit(a) != SignBit(b)) return SignBit(a) ? Order::Less : Order::Greater;
    // Of one sign, the biased exponent and then the significand order the magnitudes.
    const UInt128 magnitudeA = Wide(static_cast<std::uint64_t>(BiasedExponent(a)), a.Significand());
    const UInt128 magnitudeB = Wide(static_cast<std::uint64_t>(BiasedExponent(b)), b.Significand());
    if (magnitudeA == magnitudeB) return Order::Equal;
    return (magnitudeA < magnitudeB) != SignBit(a) ? Order::Less : Order::Greater;
}

#if defined(__x86_64__) || defined(__i386__)
// The x87 keeps the significand in the low eight bytes, sign and exponent in the next two.
SoftExtended SoftExtended::FromX87(long double value) {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + sizeof significand, sizeof signAndExponent);
    return FromBits(signAndExponent, significand);
}

long double SoftExtended::ToX87() const {
    long double value = 0;
    std::memcpy(&value, &significand_, sizeof significand_);
    std::memcpy(reinterpret_cast<char*>(&value) + sizeof significand_, &signAndExponent_, sizeof signAndExponent_);
    return value;
}
#endif

bool IsNaN(SoftExtended x) { return KindOf(x) == Kind::NaN; }
bool IsInf(SoftExtended x) { return KindOf(x) == Kind::Infinite; }
bool IsFinite(SoftExtended x) { return BiasedExponent(x) != kMaxBiased; }
bool SignBit(SoftExtended x) { return (x.SignAndExponent() & kSignBit) != 0; }

double ToDouble(SoftExtended x) {
    const std::uint64_t sign = SignBit(x) ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t kInfinity = std::uint64_t{0x7FF} << 52;
    std::uint64_t bits = sign;
    switch (KindOf(x)) {
    case Kind::Zero: break;
    case Kind::Infinite: bits |= kInfinity; break;
    case Kind::NaN: bits |= kInfinity | (std::uint64_t{1} << 51) | ((x.Significand() & ~kIntegerBit) >> 11); break;
    case Kind::Finite: {
        const Unpacked u = Normalised(x);
        const Rounded r = RoundTo(kDouble, u.significand, false, u.exponent2);
        if (r.infinite) {
            bits |= kInfinity;
        } else if (r.significand != 0) {
            const std::uint64_t significand = r.significand.Low();
            const bool normal = (significand >> 52) != 0;
            const std::uint64_t biased = normal ? static_cast<std::uint64_t>(r.exponent2 + 1075) : 0;
            bits |= (biased << 52) | (significand & ((std::uint64_t{1} << 52) - 1));
        }
        break;
    }
    }
    double value;
    std::memcpy(&value, &bits, sizeof value); // std::bit_cast, which not every standard library has yet
    return value;
}

long long RoundHalfEven(SoftExtended x) {
    if (KindOf(x) == Kind::Zero) return 0;
    const Unpacked u = Normalised(x);
    const std::uint64_t magnitude = WholeHalfEven(u.significand, u.exponent2);
    return static_cast<long long>(SignBit(x) ? 0 - magnitude : magnitude);
}

long long RoundedTenths(SoftExtended x) {
    if (KindOf(x) == Kind::Zero) return 0;
    const Unpacked u = Normalised(x);
    const std::uint64_t tenths = WholeHalfEven(FullProduct(u.significand, 10), u.exponent2);
    return static_cast<long long>(SignBit(x) ? 0 - tenths : tenths);
}

} // namespace korpometer
