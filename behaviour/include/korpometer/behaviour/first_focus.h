// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard focus goes when the window is first shown, and whenever it is activated with
// no control focused: to the first control in tab order that can take it ("Berechnen" in
// Korpometer's window).
#pragma once

#include <algorithm>
#include <span>

namespace korpometer {

// The first of tabOrder for which canTakeFocus holds, or a default Control (no control) where
// none can.
template <typename Control, typename CanTakeFocus>
Control FirstFocus(std::span<const Control> tabOrder, CanTakeFocus canTakeFocus) {
    const auto first = std::find_if(tabOrder.begin(), tabOrder.end(), canTakeFocus);
    return first != tabOrder.end() ? *first : Control{};
}

} // namespace korpometer
