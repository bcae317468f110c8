// The one shared record of the user's separators: read at start-up, read again when the
// regional settings change, and consulted by every conversion the window asks for.
#pragma once

#include "core/bmi.h"

#include <functional>
#include <utility>

class NumberFormat {
public:
    using Reader = std::function<korpometer::NumberFormatSettings()>;

    explicit NumberFormat(Reader reader = korpometer::ReadNumberFormatSettings)
        : reader_(std::move(reader)), settings_(reader_()) {}

    const korpometer::NumberFormatSettings& settings() const { return settings_; }
    void reread() { settings_ = reader_(); }

private:
    Reader reader_;
    korpometer::NumberFormatSettings settings_;
};
