// SPDX-License-Identifier: GPL-3.0-or-later
// What the BMI means for an adult: the BMI to one decimal, its WHO category and the weight range
// that counts as normal at the given height. The result line's tooltip says it; it is guidance
// for adults, not advice.
#pragma once

#include "korpometer/core/bmi.h"

#include <string>

namespace korpometer {

// For 70 kg and 175 cm with a comma as decimal separator: "BMI 22,9: Normalgewicht.
// Normalgewicht bei 175 cm: 56,7 bis 76,3 kg. Gilt für Erwachsene." The category is that of the
// value as shown, rounded to one decimal from the exact quotient, halves to the even neighbour.
// Empty where the figures are no person's: a weight or height of zero or below, or a BMI outside
// 5 to 150.
std::string AdultGuidance(const BmiTerms& terms, const NumberFormatSettings& settings);

} // namespace korpometer
