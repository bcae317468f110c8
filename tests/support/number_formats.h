// SPDX-License-Identifier: GPL-3.0-or-later
// The separator pairs that tests and benchmarks read and write numbers with.
#pragma once

#include "korpometer/core/bmi.h"

#include <ostream>

namespace korpometer::test {

inline constexpr NumberFormatSettings kGerman{',', '.'};
inline constexpr NumberFormatSettings kEnglish{'.', ','};
inline constexpr NumberFormatSettings kCommaAndBlank{',', ' '};
inline constexpr NumberFormatSettings kBothComma{',', ','};

inline void PrintTo(const NumberFormatSettings& s, std::ostream* os) {
    *os << "'" << s.decimalSeparator << "' '" << s.thousandsSeparator << "'";
}

} // namespace korpometer::test
