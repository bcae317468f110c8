// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a typed number in the user's number format: separator checks, trimming, then a walk
// over sign, Inf/Nan or digits with an optional point and exponent.
#include "korpometer/core/bmi.h"

#include "decimal_to_extended.h"
#include "korpometer/core/trim.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace korpometer {
namespace {

[[noreturn]] void NotANumber() { throw CalcError(FailureKind::Conversion); }

// Longer texts are refused rather than read.
constexpr std::size_t kLongestNumberText = 255;

// Significant digits read exactly. The next one rounds them, half to even, and any further digits
// only break a tie: a longer number is rounded twice, first to 28 decimal digits, then to the
// nearest extended value. That is Korpometer's reading of a number, and the reference reads the
// same way. 28 digits are more than the 21 that tell any two extended values apart, so every
// number a person types (and every extended value written out in full) is read to its nearest
// value; only a text of more than 28 digits a hair from a tie can land one value off.
constexpr int kExactDigits = 28;

// Exponents are read up to a size where every value is already an infinity or zero.
constexpr int kExponentCeiling = 100000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsWordIgnoringCase(std::string_view text, std::string_view lowerCaseWord) {
    return std::equal(text.begin(), text.end(), lowerCaseWord.begin(), lowerCaseWord.end(),
                      [](char a, char b) { return (a | 0x20) == b; });
}

// Collects the significant digits: the first 28 exactly, the 29th for rounding, the rest only
// to know whether a 29th digit of 5 is an exact half.
class Significand {
public:
    void Add(char digit) {
        const int value = digit - '0';
        if (taken_ == 0 && value == 0) return; // leading zeros carry no significance
        if (taken_ < kExactDigits) {
            digits_ = digits_ * 10 + static_cast<std::uint64_t>(value);
            ++taken_;
        } else if (dropped_++ == 0) {
            roundingDigit_ = value;
        } else if (value != 0) {
            beyondHalf_ = true;
        }
    }

    // Digits dropped after the 28th, each worth a power of ten.
    int DroppedDigits() const { return dropped_; }

    UInt128 Rounded() const {
        const bool odd = (digits_.Low() & 1) != 0;
        const bool up = roundingDigit_ > 5 || (roundingDigit_ == 5 && (beyondHalf_ || odd));
        return up ? digits_ + 1 : digits_;
    }

private:
    UInt128 digits_ = 0;
    int taken_ = 0;
    int dropped_ = 0;
    int roundingDigit_ = 0;
    bool beyondHalf_ = false;
};

// The trimmed text: [sign] (Inf | Nan | digits [. digits] [(E|e) [sign] digits]).
Extended ReadNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) NotANumber();
    if (IsWordIgnoringCase(text, "inf")) return ExtendedInfinity(negative);
    if (IsWordIgnoringCase(text, "nan")) return ExtendedQuietNaN();

    const char* at = text.data();
    const char* const end = at + text.size();
    Significand significand;
    int exponent10 = 0;
    for (; at != end && IsDigit(*at); ++at) significand.Add(*at);
    if (at != end && *at == '.') {
        for (++at; at != end && IsDigit(*at); ++at) {
            significand.Add(*at);
            --exponent10;
        }
    }
    if (at != end && (*at == 'E' || *at == 'e')) {
        if (++at == end) NotANumber();
        bool negativeExponent = false;
        if (*at == '+' || *at == '-') negativeExponent = *at++ == '-';
        int written = 0;
        for (; at != end && IsDigit(*at); ++at) written = std::min(written * 10 + (*at - '0'), kExponentCeiling);
        exponent10 += negativeExponent ? -written : written;
    }
    if (at != end) NotANumber();
    return DecimalToExtended(significand.Rounded(), exponent10 + significand.DroppedDigits(), negative);
}

} // namespace

Extended TextToNumber(std::string_view text, const NumberFormatSettings& settings) {
    const char decimal = settings.decimalSeparator;
    const char thousands = settings.thousandsSeparator;
    // One pass refuses separators that do not belong and finds the decimal separator.
    const bool thousandsRefused = thousands != decimal;
    const bool periodRefused = decimal != '.';
    std::size_t firstDecimal = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((thousandsRefused && c == thousands) || (periodRefused && c == '.')) NotANumber();
        if (c == decimal && firstDecimal == std::string_view::npos) firstDecimal = i;
    }

    std::string number(text);
    if (firstDecimal != std::string_view::npos) number[firstDecimal] = '.';

    const std::string_view trimmed = TrimmedOfControls(number);
    if (trimmed.size() > kLongestNumberText) NotANumber();
    return ReadNumber(trimmed);
}

} // namespace korpometer
