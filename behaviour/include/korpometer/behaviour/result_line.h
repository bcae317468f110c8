// SPDX-License-Identifier: GPL-3.0-or-later
// What "Berechnen" leaves on screen: the result line of the last calculation that succeeded with
// its guidance for adults (the line's tooltip and accessible description), or, for one that
// failed, the message the window shows while line and guidance stay as they were.
#pragma once

#include "korpometer/core/bmi.h"

#include <optional>
#include <string>
#include <string_view>

namespace korpometer {

// Every failure, whatever its kind, is told to the user the same way.
inline constexpr std::string_view kMissingNumberMessage = "Du musst eine Zahl eingeben!";

// What a calculation asks of the window: on failure the message to show, the line kept as it
// was and nothing told to screen readers; on success the new line, which screen readers are
// told of (once per calculation, the same result again included).
struct Calculated {
    std::optional<std::string_view> message;
    bool announce = false;
};

class ResultLine {
public:
    // Calculates from the two boxes' texts.
    Calculated calculate(std::string_view weight, std::string_view height, const NumberFormatSettings& settings);

    // The pointer went into the weight box: the last result goes, and what it meant.
    void clear() {
        text_.clear();
        guidance_.clear();
    }

    const std::string& text() const { return text_; }
    // What the result means for an adult (see AdultGuidance); empty for implausible figures.
    const std::string& guidance() const { return guidance_; }

private:
    std::string text_;
    std::string guidance_;
};

} // namespace korpometer
