// SPDX-License-Identifier: GPL-3.0-or-later
// The one shared record of the user's separators: read at start-up, read again when the
// regional settings change, and consulted by every conversion the window asks for.
#pragma once

#include "korpometer/core/bmi.h"

#include <functional>
#include <utility>

namespace korpometer {

class NumberFormat {
public:
    // Where the separators come from: the user's locale, or whatever a test decides.
    using Reader = std::function<NumberFormatSettings()>;

    explicit NumberFormat(Reader reader = ReadNumberFormatSettings)
        : reader_(std::move(reader)), settings_(reader_()) {}

    const NumberFormatSettings& settings() const { return settings_; }
    void reread() { settings_ = reader_(); }

private:
    Reader reader_;
    NumberFormatSettings settings_;
};

} // namespace korpometer
