// SPDX-License-Identifier: GPL-3.0-or-later
#include "korpometer/behaviour/adult_guidance.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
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

// The value in tenths, exactly rounded from its binary value (halves to even); nothing for
// values too large to be shown.
std::optional<long long> Tenths(Extended value) {
    if (!(value > -kLargestShown && value < kLargestShown)) return std::nullopt;
    return RoundedTenths(value);
}

// Tenths of a figure that is above zero, written with one decimal.
std::string OneDecimal(long long tenths, char decimalSeparator) {
    return std::to_string(tenths / 10) + decimalSeparator + std::to_string(tenths % 10);
}

} // namespace

std::string AdultGuidance(const BmiTerms& terms, const NumberFormatSettings& settings) {
    if (!(terms.weight > 0 && terms.height > 0)) return {};
    const auto bmi = Tenths(terms.quotient);
    const auto normalFrom = Tenths(kNormalFrom * terms.heightSquared);
    const auto normalTo = Tenths(kNormalTo * terms.heightSquared);
    if (!bmi || !normalFrom || !normalTo) return {};
    if (*bmi < kPlausibleFromTenths || *bmi > kPlausibleToTenths) return {};

    const auto band = std::find_if(std::rbegin(kBands), std::rend(kBands), [&](const Band& b) { return *bmi >= b.fromTenths; });
    const char separator = settings.decimalSeparator;
    return "BMI " + OneDecimal(*bmi, separator) + ": " + std::string(band->name) + ". Normalgewicht bei " +
           NumberToText(ToDouble(terms.height), settings) + " cm: " + OneDecimal(*normalFrom, separator) +
           " bis " + OneDecimal(*normalTo, separator) + " kg. Gilt für Erwachsene.";
}

} // namespace korpometer
