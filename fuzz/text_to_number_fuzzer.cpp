// SPDX-License-Identifier: GPL-3.0-or-later
// TextToNumber against the independent reference reading of the same text, bit for bit.
#include "fuzz_input.h"
#include "reference.h"

#include <cmath>
#include <cstdlib>

// Both readers get the same second text and separators; the first text only shifts where the
// second begins.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input;
    if (!SplitFuzzInput(data, size, input)) return 0;
    const auto expected = korpometer::reference::ReadNumber(input.second, input.settings);
    try {
        const long double value = korpometer::ToX87(korpometer::TextToNumber(input.second, input.settings));
        if (expected.failure) std::abort();
        // NaN equals nothing, itself included, so it is matched by class, whatever its sign or
        // payload. Zeros compare equal whatever their sign, so signbit tells "-0" from "0".
        const bool same = std::isnan(value) ? std::isnan(expected.value)
                                            : value == expected.value && std::signbit(value) == std::signbit(expected.value);
        if (!same) std::abort();
    } catch (const korpometer::CalcError& error) {
        // Refusing the same text is not enough: the kind of failure must agree too.
        if (expected.failure != error.kind()) std::abort();
    }
    return 0;
}
