// SPDX-License-Identifier: GPL-3.0-or-later
// The BMI formula in extended precision. Invalid operations, divisions by zero and overflows
// are recognised from the operands and the result of each step, which does not depend on how
// the compiler orders floating-point status flags.
#include "korpometer/core/bmi.h"

#include <cstdint>

namespace korpometer {
namespace {

constexpr Extended kHundred = 100;

// Only a step that ends in an infinity or NaN can have failed: with operands that were not NaN
// a NaN means an invalid operation, with finite operands an infinity means an overflow.
Extended Checked(Extended result, Extended x, Extended y) {
    if (IsNaN(result) && !IsNaN(x) && !IsNaN(y)) throw CalcError(FailureKind::InvalidOperation);
    if (IsInf(result) && IsFinite(x) && IsFinite(y)) throw CalcError(FailureKind::Overflow);
    return result;
}

Extended Multiply(Extended x, Extended y) { return Checked(x * y, x, y); }

Extended Divide(Extended x, Extended y) {
    // 0/0 is invalid and any other finite x/0 a division by zero; an infinity or NaN over zero
    // is neither.
    if (y == 0 && IsFinite(x)) throw CalcError(x == 0 ? FailureKind::InvalidOperation : FailureKind::DivisionByZero);
    return Checked(x / y, x, y);
}

// Whole numbers from -2^63 up to 2^63 - 1 fit; 2^63 - 0.5 would round up out of that range.
const Extended kSmallestRoundable = ExactExtended(true, 1, 63);
const Extended kFirstUnroundable = ExactExtended(false, ~std::uint64_t{0}, -1); // 2^63 - 1/2

// Half-to-even through a signed 64-bit whole number; zero comes back positive.
double RoundedToWhole(Extended bmi) {
    if (!(bmi >= kSmallestRoundable && bmi < kFirstUnroundable)) throw CalcError(FailureKind::InvalidOperation);
    return static_cast<double>(RoundHalfEven(bmi));
}

} // namespace

const char* CalcError::what() const noexcept {
    switch (kind_) {
    case FailureKind::Conversion: return "text is not a number";
    case FailureKind::DivisionByZero: return "division by zero";
    case FailureKind::InvalidOperation: return "invalid operation";
    case FailureKind::Overflow: return "overflow";
    }
    return "calculation failed";
}

BmiTerms ComputeBmiTerms(std::string_view weight, std::string_view height, const NumberFormatSettings& settings) {
    const Extended h = TextToNumber(height, settings);
    const Extended a = Divide(h, kHundred);
    // Multiplied before the second division, so b is ((h / 100) * h) / 100, not a squared.
    const Extended b = Divide(Multiply(h, a), kHundred);
    const Extended w = TextToNumber(weight, settings);
    return {w, h, b, Divide(w, b)};
}

double ComputeBmi(std::string_view weight, std::string_view height, const NumberFormatSettings& settings) {
    return RoundedToWhole(ComputeBmiTerms(weight, height, settings).quotient);
}

std::string BmiResultLine(std::string_view weight, std::string_view height, const NumberFormatSettings& settings) {
    return BmiResultLine(ComputeBmiTerms(weight, height, settings), settings);
}

std::string BmiResultLine(const BmiTerms& terms, const NumberFormatSettings& settings) {
    return "Dein BMI beträgt: " + NumberToText(RoundedToWhole(terms.quotient), settings);
}

} // namespace korpometer
