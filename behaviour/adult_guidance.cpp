// SPDX-License-Identifier: GPL-3.0-or-later
#include "korpometer/adult_guidance.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string_view>

namespace korpometer {
namespace {

// The WHO's adult categories, each from its lower edge in tenths of a BMI point.
struct Band {
    long long fromTenths;
    std::string_view name;
};

constexpr Band kBands[] = {
    {0, "Untergewicht"},
    {185, "Normalgewicht"},
    {250, "Präadipositas"},
    {300, "Adipositas Grad I"},
    {350, "Adipositas Grad II"},
    {400, "Adipositas Grad III"},
};

const Extended kNormalFrom = ExactExtended(false, 37, -1); // 18.5
// The nearest to 24.9: one correctly rounded division of exact whole numbers.
const Extended kNormalTo = Extended(249) / Extended(10);
constexpr long long kPlausibleFromTenths = 50;
constexpr long long kPlausibleToTenths = 1500;
// Beyond this no figure here is a person's, and the fixed form would grow long.
const Extended kLargestShown = ExactExtended(false, 1'000'000'000'000'000, 0);

// The value with one decimal, exactly rounded from its binary value (halves to even), with a
// period; nothing for values too large to be shown.
std::optional<std::string> OneDecimal(Extended value) {
    if (!(value > -kLargestShown && value < kLargestShown)) return std::nullopt;
    return FixedOneDecimal(value);
}

long long Tenths(const std::string& oneDecimal) {
    std::string digits = oneDecimal;
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    long long tenths = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), tenths);
    return tenths;
}

std::string InSeparator(std::string text, char decimalSeparator) {
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

} // namespace

std::string AdultGuidance(const BmiTerms& terms, const NumberFormatSettings& settings) {
    if (!(terms.weight > 0 && terms.height > 0)) return {};
    const auto bmi = OneDecimal(terms.quotient);
    const auto normalFrom = OneDecimal(kNormalFrom * terms.heightSquared);
    const auto normalTo = OneDecimal(kNormalTo * terms.heightSquared);
    if (!bmi || !normalFrom || !normalTo) return {};
    const long long tenths = Tenths(*bmi);
    if (tenths < kPlausibleFromTenths || tenths > kPlausibleToTenths) return {};

    const auto band = std::find_if(std::rbegin(kBands), std::rend(kBands), [&](const Band& b) { return tenths >= b.fromTenths; });
    const char separator = settings.decimalSeparator;
    return "BMI " + InSeparator(*bmi, separator) + ": " + std::string(band->name) + ". Normalgewicht bei " +
           NumberToText(ToDouble(terms.height), settings) + " cm: " + InSeparator(*normalFrom, separator) +
           " bis " + InSeparator(*normalTo, separator) + " kg. Gilt für Erwachsene.";
}

} // namespace korpometer
