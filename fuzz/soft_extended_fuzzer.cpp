// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended arithmetic against the x87, bit for bit, on operands the fuzzer makes:
// byte 0 picks the operation, the next ten bytes and the ten after are the operands' x87 bits
// (significand, then sign and exponent). Any difference aborts.
#include "korpometer/core/soft_extended.h"
#include "to_chars_tenths.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using korpometer::SoftExtended;

SoftExtended Operand(const std::uint8_t* bytes) {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
    // The x87 refuses encodings without the integer bit where the exponent says normal; the
    // program never makes them.
    const bool normalExponent = (signAndExponent & 0x7FFF) != 0;
    if (normalExponent) significand |= std::uint64_t{1} << 63;
    else significand &= ~(std::uint64_t{1} << 63);
    return SoftExtended::FromBits(signAndExponent, significand);
}

void SameBits(SoftExtended soft, long double hardware) {
    const SoftExtended expected = SoftExtended::FromX87(hardware);
    if (soft.SignAndExponent() != expected.SignAndExponent() || soft.Significand() != expected.Significand()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 21) return 0;
    const SoftExtended a = Operand(data + 1);
    const SoftExtended b = Operand(data + 11);
    const long double x = a.ToX87();
    const long double y = b.ToX87();
    switch (data[0] % 6) {
    case 0: SameBits(a * b, x * y); break;
    case 1: SameBits(a / b, x / y); break;
    case 2:
        if ((a < b) != (x < y) || (a == b) != (x == y) || (a > b) != (x > y)) std::abort();
        break;
    case 3: {
        const double soft = korpometer::ToDouble(a);
        const double hardware = static_cast<double>(x);
        if (std::memcmp(&soft, &hardware, sizeof soft) != 0) std::abort();
        break;
    }
    case 4:
        if (x >= -0x1p63L && x < 0x1p63L - 0.5L && korpometer::RoundHalfEven(a) != std::llrint(x)) std::abort();
        break;
    default:
        if (std::fabs(x) < 1e15L && korpometer::RoundedTenths(a) != korpometer::ToCharsTenths(x)) std::abort();
        break;
    }
    return 0;
}
