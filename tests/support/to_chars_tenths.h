// SPDX-License-Identifier: GPL-3.0-or-later
// The standard library's rounding to one decimal (std::to_chars rounds the exact binary value,
// ties to even), as tenths: what RoundedTenths is held to.
#pragma once

#include <charconv>
#include <iterator>
#include <string>

namespace korpometer {

// For a finite value below 10^15 in magnitude.
inline long long ToCharsTenths(long double value) {
    char digits[48];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, 1);
    std::string text(digits, written.ptr);
    text.erase(text.size() - 2, 1); // the period before the last digit
    long long tenths = 0;
    std::from_chars(text.data(), text.data() + text.size(), tenths);
    return tenths;
}

} // namespace korpometer
