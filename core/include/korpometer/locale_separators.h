// SPDX-License-Identifier: GPL-3.0-or-later
// How the user's locale is asked for its separators, kept apart from how the answer is read,
// so that every kind of answer can be tried without changing the machine's locale.
#pragma once

#include "korpometer/bmi.h"

#include <optional>
#include <string>

namespace korpometer {

// What the system said for one separator: nothing at all, or up to three characters.
using SeparatorAnswer = std::optional<std::u32string>;

struct LocaleSeparatorAnswers {
    SeparatorAnswer decimal;
    SeparatorAnswer thousands;
};

// Asks the operating system for the user's default locale.
LocaleSeparatorAnswers QueryLocaleSeparators();

// Turns one answer into the single byte the conversions work with.
char SeparatorFromAnswer(const SeparatorAnswer& answer, char fallback);

NumberFormatSettings SettingsFromAnswers(const LocaleSeparatorAnswers& answers);

} // namespace korpometer
