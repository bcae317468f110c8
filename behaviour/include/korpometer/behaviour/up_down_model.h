// SPDX-License-Identifier: GPL-3.0-or-later
// The height spinner without a toolkit: its limits and stored position, how it reads the whole
// number in its bound box, and what one step up or down writes back. Any window plugs its own
// edit box in through SpinnerBox.
#pragma once

#include "korpometer/behaviour/arrow.h"
#include "korpometer/behaviour/number_format.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korpometer {

// The box's whole number clamped into [minimum, maximum], or nothing where the text (trimmed of
// bytes below 33, its thousands separators removed) is not all ASCII digits.
std::optional<int> ReadUpDownText(std::string_view text, char thousandsSeparator, int minimum, int maximum);

// The edit box a spinner is bound to, as a toolkit shows it: its text in UTF-8.
class SpinnerBox {
public:
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;

protected:
    ~SpinnerBox() = default;
};

class UpDownModel {
public:
    // Runs before every step, once the box shows the position as read, with the permission flag
    // set; clearing it holds the step back.
    using ChangingHandler = std::function<void(bool& allowChange)>;

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }
    void setMinimum(int minimum) { minimum_ = minimum; }
    void setMaximum(int maximum) { maximum_ = maximum; }
    // The spinner keeps its position as a signed 16-bit whole number: a value beyond that range
    // wraps on the way in.
    void setPosition(int position) { position_ = static_cast<std::int16_t>(position); }

    // The box whose text the spinner reads and writes, and whose thousands separators it skips.
    void bind(SpinnerBox& box, const NumberFormat& numberFormat);
    void onChanging(ChangingHandler handler) { changing_ = std::move(handler); }

    // The box's number, clamped, becomes the stored position (written back if that changed
    // it); a box that holds no number leaves the stored position as it was.
    int readPosition();
    // What readPosition would give, without storing or writing anything: the position as the
    // box shows it, for screen readers.
    int positionInBox() const;

    // One step up or down, stopping at the limits: the box first shows the position as read
    // (so that at a limit it shows the limit, even over a text that is no number), then the
    // changing handler runs, on every step, also where the value cannot change.
    void step(Arrow direction);

private:
    void writePosition();

    SpinnerBox* box_ = nullptr;
    const NumberFormat* numberFormat_ = nullptr;
    ChangingHandler changing_;
    int minimum_ = 0;
    int maximum_ = 100;
    std::int16_t position_ = 0;
};

} // namespace korpometer
