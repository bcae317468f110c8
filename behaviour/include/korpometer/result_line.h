// What "Berechnen" leaves on screen: the result line of the last calculation that succeeded,
// or, for one that failed, the message the window shows while the line stays as it was.
#pragma once

#include "korpometer/bmi.h"

#include <optional>
#include <string>
#include <string_view>

namespace korpometer {

// Every failure, whatever its kind, is told to the user the same way.
inline constexpr std::string_view kMissingNumberMessage = "Du musst eine Zahl eingeben!";

class ResultLine {
public:
    // Calculates from the two boxes' texts. On success the line is the new result and nothing
    // is returned; on failure the line is kept and the message to show is returned.
    std::optional<std::string_view> calculate(std::string_view weight, std::string_view height,
                                              const NumberFormatSettings& settings);

    // The pointer went into the weight box: the last result goes.
    void clear() { text_.clear(); }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace korpometer
