// SPDX-License-Identifier: GPL-3.0-or-later
// How the user's locale is asked for its separators, kept apart from how the answer is read,
// so that every kind of answer can be tried without changing the machine's locale.
#pragma once

#include "korpometer/core/bmi.h"

#include <cstddef>
#include <optional>
#include <string>

namespace korpometer {

// What the system said for one separator: nothing at all, or up to three characters.
using SeparatorAnswer = std::optional<std::u32string>;

// The system is asked with room for three characters; a longer answer does not fit and so is
// treated like no answer at all.
inline constexpr std::size_t kLongestSeparatorAnswer = 3;

struct LocaleSeparatorAnswers {
    SeparatorAnswer decimal;
    SeparatorAnswer thousands;
};

// Asks the operating system for the user's default locale.
LocaleSeparatorAnswers QueryLocaleSeparators();

// Reads a POSIX locale's answer: UTF-8 where the bytes are UTF-8, else one Latin-1 character per
// byte (locales in a legacy single-byte encoding); nothing where it is too long.
SeparatorAnswer AnswerFromLocaleBytes(const char* bytes);

// Turns one answer into the single byte the conversions work with.
char SeparatorFromAnswer(const SeparatorAnswer& answer, char fallback);

NumberFormatSettings SettingsFromAnswers(const LocaleSeparatorAnswers& answers);

} // namespace korpometer
