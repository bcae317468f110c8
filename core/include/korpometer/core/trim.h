// SPDX-License-Identifier: GPL-3.0-or-later
// The one trimming rule for typed numbers: every byte below 33 (the blank, tabs, line breaks and
// all other control characters) goes from both ends.
#pragma once

#include <algorithm>
#include <string_view>

namespace korpometer {

inline std::string_view TrimmedOfControls(std::string_view text) {
    const auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) < 33; };
    const auto first = std::find_if_not(text.begin(), text.end(), isTrimmed);
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isTrimmed).base();
    // By position, not by iterator: a standard library may wrap the view's iterators.
    return text.substr(static_cast<std::size_t>(first - text.begin()), static_cast<std::size_t>(last - first));
}

} // namespace korpometer
