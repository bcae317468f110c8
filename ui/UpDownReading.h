// What the height spinner makes of its box's text, and how its repeat timer speeds up. Plain
// C++, so it is tested and fuzzed without widgets.
#pragma once

#include <optional>
#include <string_view>

// The box's whole number clamped into [minimum, maximum], or nothing where the text (trimmed of
// bytes below 33, its thousands separators removed) is not all ASCII digits.
std::optional<int> ReadUpDownText(std::string_view text, char thousandsSeparator, int minimum, int maximum);

// Held on an arrow, the spinner steps first after kFirstRepeatMs and then ever faster: each
// tick shortens the next interval by 25 ms until it reaches 100 ms.
inline constexpr int kFirstRepeatMs = 300;
int ShortenedRepeatInterval(int intervalMs);
