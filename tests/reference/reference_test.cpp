// SPDX-License-Identifier: GPL-3.0-or-later
// The core against the independent reference, bit for bit, over generated inputs of the kinds
// where exact arithmetic is hard. KORPOMETER_REFERENCE_CASES sets how many (default 20000).
#include "number_formats.h"
#include "reference.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace korpometer {
namespace {

using test::kEnglish;
using test::kGerman;

// One engine feeds every draw, so a fixed seed makes a build repeat its inputs, and a higher case
// count extends the same sequence. Adding or removing a draw anywhere shifts all inputs after it.
class Inputs {
public:
    explicit Inputs(std::uint64_t seed) : random_(seed) {}

    // Gives 0 to n - 1. n must be positive: zero would divide by zero, and a negative n would turn
    // into a huge unsigned divisor.
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

    // A nonzero first digit (1 + 0..8) makes count the number of significant digits. Decimals pass
    // false, so that fractions such as ".05" occur too.
    std::string Digits(int count, bool leadingNonZero = true) {
        std::string digits;
        for (int i = 0; i < count; ++i) digits.push_back(static_cast<char>('0' + (i == 0 && leadingNonZero ? 1 + Below(9) : Below(10))));
        return digits;
    }

    // A number text with '.' as the point; the caller swaps in the settings' separator.
    std::string Number() {
        const std::string sign = Below(10) == 0 ? "-" : "";
        switch (Below(8)) {
        case 0: return sign + std::to_string(Below(400));                                     // whole numbers
        case 1: return sign + std::to_string(Below(300)) + "." + Digits(1 + Below(6), false);  // 1-6 decimals
        case 2: {                                                                              // 20-40 digits
            std::string digits = Digits(20 + Below(21));
            // The extra position lets the point land before the first digit or after the last: 20
            // digits have 21 places for it.
            digits.insert(static_cast<std::size_t>(Below(static_cast<int>(digits.size()) + 1)), ".");
            return sign + digits;
        }
        // The largest extended value is about 1.19e4932, so these fall on both sides of overflow:
        // 20 digits with e4900 stay finite, one digit with e4939 gives infinity.
        case 3: return sign + Digits(1 + Below(20)) + "e" + std::to_string(4900 + Below(40));  // near the top
        // From 20 digits with e-4925, still a normal value, down to one digit with e-4969, which
        // is below the smallest subnormal and becomes zero.
        case 4: return sign + Digits(1 + Below(20)) + "e-" + std::to_string(4925 + Below(45)); // subnormals
        // An odd number times 0.1, 1 or 10: 15e-1 is 1.5.
        case 5: return sign + std::to_string(2 * Below(100) + 1) + "e" + std::to_string(Below(3) - 1); // halves
        // 2^63 is 9223372036854775808, so the last two digits fall on either side of it. From
        // there on extended values are 1 apart and ".5" is a binary tie; just below, it is still
        // exact.
        case 6: return sign + "92233720368547758" + Digits(2, false) + (Below(2) ? ".5" : "");  // near 2^63
        default: {
            static const char* const kOdd[] = {"inf", "-Inf", "nan", "", "  ", ".", "-.", "e5", "1E+", "1E", "+", "0", "-0",
                                               "1e99999", "1e-99999", "0x10", "1_0", "1.2.3", "00012.5000"};
            // The drawn sign is dropped here, as these texts carry their own.
            return kOdd[Below(std::size(kOdd))];
        }
        }
    }

    std::string InFormat(std::string text, const NumberFormatSettings& settings) {
        // With German settings a period left in the text is the thousands separator, which the
        // core has to refuse just as the reference does.
        if (Below(20) == 0) return text; // now and then the wrong separator
        for (char& c : text) {
            if (c == '.') c = settings.decimalSeparator;
        }
        return text;
    }

    // Any 64-bit pattern, so infinities, NaNs, subnormals and negative zero can come up.
    double AnyDouble() {
        double value;
        const std::uint64_t bits = random_();
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    std::mt19937_64 random_;
};

// NaN compares unequal even to itself, so two NaNs are matched first, whatever their sign or
// payload. The sign check tells -0 from 0, which == does not.
bool SameValue(long double a, long double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

template <typename T> std::string Describe(const reference::Outcome<T>& outcome) {
    if (outcome.failure) return "failure " + std::to_string(static_cast<int>(*outcome.failure));
    char buffer[64];
    // 21 significant digits are enough to tell any two values with a 64-bit significand apart.
    std::snprintf(buffer, sizeof buffer, "%.21Lg", static_cast<long double>(outcome.value));
    return buffer;
}

// Turns a thrown CalcError into an outcome that can be compared with the reference's. Any other
// exception passes through and fails the test.
template <typename T, typename Compute> reference::Outcome<T> CoreOutcome(Compute compute) {
    try {
        return {std::nullopt, compute()};
    } catch (const CalcError& error) {
        return {error.kind(), T{}};
    }
}

// Failures must be of the same kind; values count only where neither side failed, since a failed
// outcome holds just a placeholder.
template <typename T> bool Same(const reference::Outcome<T>& a, const reference::Outcome<T>& b) {
    return a.failure == b.failure && (a.failure || SameValue(a.value, b.value));
}

int CaseCount() {
    const char* configured = std::getenv("KORPOMETER_REFERENCE_CASES");
    return configured ? std::atoi(configured) : 20000;
}

TEST(Reference, CoreAgreesBitForBit) {
    Inputs inputs(20261214);
    const int cases = CaseCount();
    int differences = 0;
    // Stops a widespread disagreement from flooding the log. One case can add up to three
    // differences, so the total may end at 22.
    for (int i = 0; i < cases && differences < 20; ++i) {
        const NumberFormatSettings& settings = inputs.Below(2) ? kGerman : kEnglish;
        const std::string weight = inputs.InFormat(inputs.Number(), settings);
        // Two thirds of the heights are whole numbers from 100 to 219, so that many cases get past
        // reading the height and reach the arithmetic.
        const std::string height = inputs.InFormat(inputs.Below(3) ? std::to_string(100 + inputs.Below(120)) : inputs.Number(), settings);

        // Each text is also compared on its own, which shows whether a BMI difference already
        // starts in the reading.
        for (const std::string& text : {weight, height}) {
            const auto core = CoreOutcome<long double>([&] { return ToX87(TextToNumber(text, settings)); });
            const auto expected = reference::ReadNumber(text, settings);
            if (!Same(core, expected)) {
                ++differences;
                ADD_FAILURE() << "TextToNumber(\"" << text << "\"): core " << Describe(core) << ", reference " << Describe(expected);
            }
        }

        const auto core = CoreOutcome<double>([&] { return ComputeBmi(weight, height, settings); });
        const auto expected = reference::ComputeBmi(weight, height, settings);
        if (!Same(core, expected)) {
            ++differences;
            ADD_FAILURE() << "ComputeBmi(\"" << weight << "\", \"" << height << "\"): core " << Describe(core) << ", reference "
                          << Describe(expected);
        }
        if (!core.failure) {
            EXPECT_EQ(NumberToText(core.value, settings), reference::WriteNumber(core.value, settings));
        }

        // Writing is also tried on doubles far outside the results a BMI gives. The message shows
        // the bits, since a decimal form would not tell NaNs apart.
        const double any = inputs.AnyDouble();
        EXPECT_EQ(NumberToText(any, settings), reference::WriteNumber(any, settings)) << std::bit_cast<std::uint64_t>(any);
    }
}

} // namespace
} // namespace korpometer
