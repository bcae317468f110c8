// SPDX-License-Identifier: GPL-3.0-or-later
#include "korpometer/spinner_input.h"

namespace korpometer {

Arrow ArrowAt(const Size& spinner, const Point& at) {
    if (at.x < 0 || at.y < 0 || at.x >= spinner.width || at.y >= spinner.height) return Arrow::None;
    return at.y < spinner.height / 2 ? Arrow::Up : Arrow::Down;
}

Arrow KeyStep(Key key, const Modifiers& held) {
    if (held.shift || held.control || held.alt || held.meta) return Arrow::None;
    switch (key) {
    case Key::Up: return Arrow::Up;
    case Key::Down: return Arrow::Down;
    case Key::Other: return Arrow::None;
    }
    return Arrow::None;
}

Arrow WheelStep(WheelOver over, const WheelTurn& turn) {
    if (over != WheelOver::HeightBox || turn.vertical == 0) return Arrow::None;
    return turn.vertical > 0 ? Arrow::Up : Arrow::Down;
}

} // namespace korpometer
