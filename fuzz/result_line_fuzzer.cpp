// SPDX-License-Identifier: GPL-3.0-or-later
// BmiResultLine on any bytes and any separator pair: a failure of one of the four kinds, or
// the sentence followed by a well-formed whole number.
#include "fuzz_input.h"

#include <cstdlib>
#include <string>

namespace {

constexpr std::string_view kPrefix = "Dein BMI beträgt: ";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -?[1-9][0-9]{0,14} or 0 below 10^15; from there on -?d[<sep>ddd]E1[5-8] (|value| <= 2^63).
bool IsWellFormedWholeNumber(std::string_view number, char decimalSeparator) {
    if (number == "0") return true;
    if (!number.empty() && number.front() == '-') number.remove_prefix(1);
    if (number.empty() || number.front() < '1' || number.front() > '9') return false;
    const auto e = number.rfind('E'); // the separator itself may be an E
    if (e == std::string_view::npos) {
        return number.size() <= 15 && number.find_first_not_of("0123456789") == std::string_view::npos;
    }
    std::string_view mantissa = number.substr(0, e);
    const std::string_view exponent = number.substr(e + 1);
    if (exponent.size() != 2 || exponent[0] != '1' || exponent[1] < '5' || exponent[1] > '8') return false;
    if (mantissa.size() == 1) return true;
    if (mantissa[1] != decimalSeparator || mantissa.size() < 3 || mantissa.back() == '0') return false;
    for (const char c : mantissa.substr(2)) {
        if (!IsDigit(c)) return false;
    }
    return mantissa.size() <= 16;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input;
    if (!SplitFuzzInput(data, size, input)) return 0;
    try {
        const std::string line = korpometer::BmiResultLine(input.first, input.second, input.settings);
        if (line.compare(0, kPrefix.size(), kPrefix) != 0) std::abort();
        if (!IsWellFormedWholeNumber(std::string_view(line).substr(kPrefix.size()), input.settings.decimalSeparator)) std::abort();
    } catch (const korpometer::CalcError& error) {
        switch (error.kind()) {
        case korpometer::FailureKind::Conversion:
        case korpometer::FailureKind::DivisionByZero:
        case korpometer::FailureKind::InvalidOperation:
        case korpometer::FailureKind::Overflow: break;
        default: std::abort();
        }
    }
    return 0;
}
