// SPDX-License-Identifier: GPL-3.0-or-later
// A second, independent account of the calculation, for tests only: the texts read by a regular
// expression and string rounding, the arithmetic done by MPFR at 64 bits with the extended
// exponent range and subnormals, the number written from its exact decimal expansion.
#pragma once

#include "korpometer/core/bmi.h"

#include <optional>
#include <string>
#include <string_view>

namespace korpometer::reference {

template <typename T> struct Outcome {
    std::optional<FailureKind> failure; // set where the calculation fails
    T value{};
};

Outcome<long double> ReadNumber(std::string_view text, const NumberFormatSettings& settings);
Outcome<double> ComputeBmi(std::string_view weight, std::string_view height, const NumberFormatSettings& settings);
std::string WriteNumber(double value, const NumberFormatSettings& settings);

} // namespace korpometer::reference
