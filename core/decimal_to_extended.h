// SPDX-License-Identifier: GPL-3.0-or-later
// The extended value nearest to a decimal number, rounded once, ties to even.
#pragma once

#include "korpometer/core/extended.h"
#include "uint128.h"

namespace korpometer {

// (-1 if negative) * significand * 10^exponent10. Beyond the extended range gives an infinity,
// below half the smallest subnormal a zero, both with the sign.
Extended DecimalToExtended(UInt128 significand, int exponent10, bool negative);

} // namespace korpometer
