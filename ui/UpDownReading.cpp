#include "ui/UpDownReading.h"

#include "core/trim.h"

#include <algorithm>

namespace {

constexpr int kRepeatStepMs = 25;
constexpr int kFastestRepeatMs = 100;

} // namespace

std::optional<int> ReadUpDownText(std::string_view text, char thousandsSeparator, int minimum, int maximum) {
    text = korpometer::TrimmedOfControls(text);

    // Digits beyond the maximum cannot bring the value back into range, so the reading stops
    // growing there and any number of digits clamps without overflow.
    long long value = 0;
    bool anyDigit = false;
    for (const char c : text) {
        if (c == thousandsSeparator) continue;
        if (c < '0' || c > '9') return std::nullopt;
        value = std::min<long long>(value * 10 + (c - '0'), static_cast<long long>(maximum) + 1);
        anyDigit = true;
    }
    if (!anyDigit) return std::nullopt;
    return static_cast<int>(std::clamp<long long>(value, minimum, maximum));
}

int ShortenedRepeatInterval(int intervalMs) {
    return intervalMs > kFastestRepeatMs ? std::max(kFastestRepeatMs, intervalMs - kRepeatStepMs) : intervalMs;
}
