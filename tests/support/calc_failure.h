// SPDX-License-Identifier: GPL-3.0-or-later
// How a test sees a call into the core that should fail: the kind it failed with, or what it
// gave instead.
#pragma once

#include "extended_values.h"
#include "korpometer/core/bmi.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korpometer::test {

// Passes where calculate() raises CalcError of the expected kind.
template <typename Calculate> testing::AssertionResult FailsAs(FailureKind expected, Calculate&& calculate) {
    try {
        std::ostringstream value;
        value << calculate();
        return testing::AssertionFailure() << "gave " << value.str() << " instead of failing";
    } catch (const CalcError& error) {
        if (error.kind() == expected) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "failed with " << error.what() << ", not " << CalcError(expected).what();
    }
}

} // namespace korpometer::test
