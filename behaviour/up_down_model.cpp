// SPDX-License-Identifier: GPL-3.0-or-later
#include "korpometer/behaviour/up_down_model.h"

#include "korpometer/core/trim.h"

#include <algorithm>

namespace korpometer {

std::optional<int> ReadUpDownText(std::string_view text, char thousandsSeparator, int minimum, int maximum) {
    text = TrimmedOfControls(text);

    // Digits beyond the maximum cannot bring the value back into range, so the reading stops
    // growing there and any number of digits clamps without overflow.
    long long value = 0;
    bool anyDigit = false;
    for (const char c : text) {
        // Separators are skipped wherever they stand, without checking the grouping: with '.' as
        // separator, "1.8.0" reads as 180.
        if (c == thousandsSeparator) continue;
        if (c < '0' || c > '9') return std::nullopt;
        // With a maximum of 100, "9999" runs 9, 99, 101, 101 and is then clamped to 100. The sum
        // is done in long long so that adding 1 to the largest int cannot overflow.
        value = std::min<long long>(value * 10 + (c - '0'), static_cast<long long>(maximum) + 1);
        anyDigit = true;
    }
    // Reached by an empty text or one made of separators only.
    if (!anyDigit) return std::nullopt;
    return static_cast<int>(std::clamp<long long>(value, minimum, maximum));
}

void UpDownModel::bind(SpinnerBox& box, const NumberFormat& numberFormat) {
    // Only addresses are kept, so both objects must outlive their use here, and bind must come
    // before any reading or stepping.
    box_ = &box;
    numberFormat_ = &numberFormat;
}

int UpDownModel::positionInBox() const {
    return ReadUpDownText(box_->text(), numberFormat_->settings().thousandsSeparator, minimum_, maximum_).value_or(position_);
}

int UpDownModel::readPosition() {
    const auto value = ReadUpDownText(box_->text(), numberFormat_->settings().thousandsSeparator, minimum_, maximum_);
    if (value && *value != position_) {
        setPosition(*value);
        writePosition();
    }
    return position_;
}

void UpDownModel::step(Arrow direction) {
    if (direction == Arrow::None) return;
    const int current = readPosition();
    // Fixed before the handler runs, so limits the handler changes count from the next step on.
    const int next = direction == Arrow::Up ? std::min(current + 1, maximum_) : std::max(current - 1, minimum_);
    // readPosition writes only when the number changed, so this also replaces texts such as "007"
    // or "abc".
    box_->setText(std::to_string(current));
    bool allowChange = true;
    if (changing_) changing_(allowChange);
    if (allowChange && next != position_) {
        setPosition(next);
        writePosition();
    }
}

void UpDownModel::writePosition() { box_->setText(std::to_string(position_)); }

} // namespace korpometer
