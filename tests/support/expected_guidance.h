// SPDX-License-Identifier: GPL-3.0-or-later
// What the behaviour library says a result means, for the windows' tests to compare what their
// window shows with: the sentence is the library's, tested there; a window only has to show it.
#pragma once

#include "korpometer/behaviour/result_line.h"

#include <string>
#include <string_view>

namespace korpometer::test {

inline std::string GuidanceFor(std::string_view weight, std::string_view height, const NumberFormatSettings& settings) {
    ResultLine line;
    line.calculate(weight, height, settings);
    return line.guidance();
}

} // namespace korpometer::test
