// SPDX-License-Identifier: GPL-3.0-or-later
#include "korpometer/behaviour/spinner_input.h"

#include <initializer_list>

namespace korpometer {

Rect ArrowRect(const Size& spinner, Arrow arrow) {
    // Rounds down: a height of 25 gives Up rows 0 to 11 and Down rows 12 to 24.
    const int half = spinner.height / 2;
    switch (arrow) {
    case Arrow::Up: return {0, 0, spinner.width, half};
    case Arrow::Down: return {0, half, spinner.width, spinner.height - half};
    case Arrow::None: break;
    }
    return {0, 0, spinner.width, spinner.height};
}

Arrow ArrowAt(const Size& spinner, const Point& at) {
    // Arrow::None stays out of this list because its rectangle is the whole spinner and would
    // match either half.
    for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
        const Rect place = ArrowRect(spinner, arrow);
        // Right and bottom edges are exclusive, so the row at half belongs to Down alone.
        if (at.x >= place.left && at.x < place.left + place.width && at.y >= place.top && at.y < place.top + place.height)
            return arrow;
    }
    return Arrow::None;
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
    // A purely sideways turn has vertical 0 and ends here; a diagonal one still steps by its
    // vertical part.
    if (over != WheelOver::HeightBox || turn.vertical == 0) return Arrow::None;
    return turn.vertical > 0 ? Arrow::Up : Arrow::Down;
}

} // namespace korpometer
