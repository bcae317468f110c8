// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a number in general format with 15 significant digits: plain digits for ordinary
// magnitudes, a mantissa with E and exponent for very large and very small ones.
#include "korpometer/core/bmi.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace korpometer {
namespace {

constexpr int kShownDigits = 15;
constexpr double kFirstExponentForm = 1e15;
constexpr int kExactDigits = 17; // enough to tell every double apart
constexpr int kSmallestPlainExponent = -5;

// The value as d.ddd... * 10^exponent with kShownDigits digits.
struct ScientificDigits {
    std::string digits;
    int exponent = 0;
};

// The value in scientific form with 17 digits, exact halves to even: "1.2345678901234567e+02".
std::string_view Scientific17(double magnitude, char (&buffer)[32]) {
#if defined(__cpp_lib_to_chars)
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, kExactDigits - 1);
    return std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer));
#else
    // A standard library without to_chars for doubles (WebAssembly's): the C library's %e, which
    // to_chars is defined by, in the C locale the program never leaves there.
    const int written = std::snprintf(buffer, sizeof buffer, "%.*e", kExactDigits - 1, magnitude);
    return std::string_view(buffer, static_cast<std::size_t>(written));
#endif
}

// Rounds to 17 digits with exact halves to even (as to_chars does), then to 15 with halves up.
ScientificDigits RoundedDigits(double magnitude) {
    char buffer[32];
    const std::string_view text = Scientific17(magnitude, buffer);
    const auto e = text.find('e');

    ScientificDigits result;
    result.digits.push_back(text[0]);
    result.digits.append(text.substr(2, kShownDigits - 1)); // skip the point
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), result.exponent);

    if (text[2 + kShownDigits - 1] >= '5') {
        int i = kShownDigits - 1;
        for (; i >= 0 && result.digits[static_cast<std::size_t>(i)] == '9'; --i) result.digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++result.digits[static_cast<std::size_t>(i)];
        } else {
            result.digits.insert(result.digits.begin(), '1');
            result.digits.pop_back();
            ++result.exponent;
        }
    }
    return result;
}

std::string WithoutTrailingZeros(std::string digits) {
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// Digits, then the separator and the fraction if there is one.
std::string Joined(std::string_view whole, const std::string& fraction, char decimalSeparator) {
    std::string text(whole);
    if (!fraction.empty()) {
        text.push_back(decimalSeparator);
        text += fraction;
    }
    return text;
}

} // namespace

std::string NumberToText(double value, const NumberFormatSettings& settings) {
    if (std::isnan(value)) return "Nan";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    if (value == 0) return "0"; // negative zero too
    // Whole numbers below 10^15, the BMI's usual case, are their own 15 digits: plain integers.
    if (std::fabs(value) < kFirstExponentForm && value == std::trunc(value)) return std::to_string(static_cast<std::int64_t>(value));

    const auto [digits, exponent] = RoundedDigits(std::fabs(value));
    const char separator = settings.decimalSeparator;
    std::string text = value < 0 ? "-" : "";
    if (exponent >= kShownDigits || exponent < kSmallestPlainExponent) {
        text += Joined(digits.substr(0, 1), WithoutTrailingZeros(digits.substr(1)), separator);
        text += 'E' + std::to_string(exponent);
    } else if (exponent >= 0) {
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        text += Joined(digits.substr(0, wholeDigits), WithoutTrailingZeros(digits.substr(wholeDigits)), separator);
    } else {
        text += Joined("0", std::string(static_cast<std::size_t>(-exponent - 1), '0') + WithoutTrailingZeros(digits), separator);
    }
    return text;
}

} // namespace korpometer
