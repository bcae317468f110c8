// SPDX-License-Identifier: GPL-3.0-or-later
// Test texts in a readable form, for test names and messages.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace korpometer::test {

// Short and printable: bytes outside ASCII as \xNN, long texts cut.
inline std::string Shown(std::string_view text) {
    constexpr std::size_t kShownBytes = 24;
    std::string shown = "\"";
    for (const char c : text.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown.push_back(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    shown += '"';
    if (text.size() > kShownBytes) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

} // namespace korpometer::test
