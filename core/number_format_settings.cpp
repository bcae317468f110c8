// SPDX-License-Identifier: GPL-3.0-or-later
// Maps the locale's separator characters to the one-byte separators of the conversions.
#include "korpometer/core/locale_separators.h"

#include <algorithm>
#include <array>

namespace korpometer {
namespace {

// The spaces that locales use for digit grouping; a separator made of these and something else
// is represented by the something else.
bool IsGroupingBlank(char32_t c) {
    constexpr std::array<char32_t, 6> blanks{U'\u0020', U'\u00A0', U'\u2002', U'\u2003', U'\u2009', U'\u202F'};
    return std::find(blanks.begin(), blanks.end(), c) != blanks.end();
}

// One byte that stands for the character, or the fallback where no byte does.
char ByteFor(char32_t c, char fallback) {
    if (c <= 0x7F) return static_cast<char>(c);
    switch (c) {
    case U'\u00A0': case U'\u2002': case U'\u2003': case U'\u2009': case U'\u202F': return ' ';
    case U'\u00B7': return '.';
    case U'\u066B': return ',';
    case U'\u02D9': case U'\u066C': case U'\u2396': return '\'';
    case U'\u2014': return '-';
    default: return fallback;
    }
}

} // namespace

char SeparatorFromAnswer(const SeparatorAnswer& answer, char fallback) {
    if (!answer || answer->empty()) return fallback;
    const std::u32string& text = *answer;
    const auto chosen = std::find_if_not(text.begin(), text.end(), IsGroupingBlank);
    return ByteFor(chosen != text.end() ? *chosen : text.back(), fallback);
}

NumberFormatSettings SettingsFromAnswers(const LocaleSeparatorAnswers& answers) {
    const NumberFormatSettings defaults;
    return {SeparatorFromAnswer(answers.decimal, defaults.decimalSeparator),
            SeparatorFromAnswer(answers.thousands, defaults.thousandsSeparator)};
}

NumberFormatSettings ReadNumberFormatSettings() {
    return SettingsFromAnswers(QueryLocaleSeparators());
}

} // namespace korpometer
