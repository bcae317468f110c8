// SPDX-License-Identifier: GPL-3.0-or-later
// Splits a fuzzer's bytes into the separators and texts a calculation takes.
#pragma once

#include "korpometer/core/bmi.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

struct FuzzInput {
    korpometer::NumberFormatSettings settings;
    std::string_view first;
    std::string_view second;
};

// Byte 0 and 1 are the decimal and thousands separators, byte 2 says how long the first text
// is, and the rest holds the two texts.
inline bool SplitFuzzInput(const std::uint8_t* data, std::size_t size, FuzzInput& input) {
    if (size < 3) return false;
    input.settings = {static_cast<char>(data[0]), static_cast<char>(data[1])};
    const std::string_view texts(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::size_t firstLength = texts.empty() ? 0 : data[2] % (texts.size() + 1);
    input.first = texts.substr(0, firstLength);
    input.second = texts.substr(firstLength);
    return true;
}
