// SPDX-License-Identifier: GPL-3.0-or-later
// What the x87 path needs besides the hardware's own operations.
#include "korpometer/extended.h"

#if !KORPOMETER_SOFTWARE_EXTENDED

#include <charconv>
#include <iterator>

namespace korpometer {

// std::to_chars rounds the exact binary value, ties to even.
std::string FixedOneDecimal(long double x) {
    char digits[48];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), x, std::chars_format::fixed, 1);
    return std::string(digits, written.ptr);
}

} // namespace korpometer

#endif
