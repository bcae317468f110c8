// SPDX-License-Identifier: GPL-3.0-or-later
#include "korpometer/behaviour/result_line.h"

#include "korpometer/behaviour/adult_guidance.h"

namespace korpometer {

Calculated ResultLine::calculate(std::string_view weight, std::string_view height, const NumberFormatSettings& settings) {
    try {
        // Runs before either member is assigned, so a CalcError thrown here leaves the old line
        // and its guidance in place.
        const BmiTerms terms = ComputeBmiTerms(weight, height, settings);
        text_ = BmiResultLine(terms, settings);
        // Assigned even when empty, so guidance never outlives its result.
        guidance_ = AdultGuidance(terms, settings);
        return {std::nullopt, true};
    } catch (const CalcError&) {
        return {kMissingNumberMessage, false};
    }
}

} // namespace korpometer
