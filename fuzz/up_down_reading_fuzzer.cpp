// SPDX-License-Identifier: GPL-3.0-or-later
// The height spinner's reading of any box text: a position within 140..200, or no number.
#include "korpometer/behaviour/up_down_model.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto position = korpometer::ReadUpDownText(text, static_cast<char>(data[0]), 140, 200);
    if (position && (*position < 140 || *position > 200)) std::abort();
    return 0;
}
