// SPDX-License-Identifier: GPL-3.0-or-later
// The whole arithmetic of Korpometer: reading the user's number format, turning the typed
// texts into numbers, the BMI formula and the result line. Plain C++, no widget code.
#pragma once

#include "korpometer/core/extended.h"

#include <exception>
#include <string>
#include <string_view>

namespace korpometer {

// The two separators of the user's regional settings, each one byte.
struct NumberFormatSettings {
    char decimalSeparator = '.';
    char thousandsSeparator = ',';
};

enum class FailureKind { Conversion, DivisionByZero, InvalidOperation, Overflow };

// Raised by the conversions and the arithmetic; the window catches every one alike.
class CalcError : public std::exception {
public:
    explicit CalcError(FailureKind kind) noexcept : kind_(kind) {}
    FailureKind kind() const noexcept { return kind_; }
    const char* what() const noexcept override;

private:
    FailureKind kind_;
};

// Reads the separators of the user's locale; the defaults stand in for anything unusable.
NumberFormatSettings ReadNumberFormatSettings();

// Reads a typed number; throws CalcError(Conversion) for anything that is not one.
Extended TextToNumber(std::string_view text, const NumberFormatSettings& settings);

// General format with 15 significant digits, in the settings' decimal separator.
std::string NumberToText(double value, const NumberFormatSettings& settings);

// The numbers the calculation works with before it rounds: the weight in kg, the height in cm,
// the height squared in square metres ((height / 100) * height / 100) and their quotient.
struct BmiTerms {
    Extended weight;
    Extended height;
    Extended heightSquared;
    Extended quotient;
};

// Reads both texts (the height first) and divides; throws CalcError where either fails.
BmiTerms ComputeBmiTerms(std::string_view weight, std::string_view height, const NumberFormatSettings& settings);

// weight / ((height / 100) * height / 100), rounded half-to-even to a whole number.
double ComputeBmi(std::string_view weight, std::string_view height, const NumberFormatSettings& settings);

// "Dein BMI beträgt: " followed by the rounded BMI.
std::string BmiResultLine(std::string_view weight, std::string_view height, const NumberFormatSettings& settings);
std::string BmiResultLine(const BmiTerms& terms, const NumberFormatSettings& settings);

} // namespace korpometer
