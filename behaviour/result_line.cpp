#include "korpometer/result_line.h"

namespace korpometer {

std::optional<std::string_view> ResultLine::calculate(std::string_view weight, std::string_view height,
                                                      const NumberFormatSettings& settings) {
    try {
        text_ = BmiResultLine(weight, height, settings);
        return std::nullopt;
    } catch (const CalcError&) {
        return kMissingNumberMessage;
    }
}

} // namespace korpometer
