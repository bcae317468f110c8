// SPDX-License-Identifier: GPL-3.0-or-later
// Which input steps the height spinner, as any toolkit reports it: the arrow under the pointer,
// the arrow keys in the height box, and the mouse wheel. The window turns its own events into
// these terms and makes the step this gives.
#pragma once

#include "korpometer/behaviour/arrow.h"
#include "korpometer/behaviour/window_geometry.h"

namespace korpometer {

// Where each arrow is, in the spinner: the upper half is the up arrow, the lower half the down
// arrow (the lower one takes the middle row of an odd height). Drawn there, pointed at there, and
// told to screen readers as the place of each of the spinner's buttons. Arrow::None: all of it.
Rect ArrowRect(const Size& spinner, Arrow arrow);

// The arrow whose place holds the point; outside the spinner, neither.
Arrow ArrowAt(const Size& spinner, const Point& at);

enum class Key { Up, Down, Other };

// The modifier keys held with a key; the keypad is none of them.
struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false; // the Windows or Super key
};

// Up and Down in the height box step, with no modifier key held; anything else does not.
Arrow KeyStep(Key key, const Modifiers& held);

// One wheel message: its turn in the toolkit's units, vertical and sideways.
struct WheelTurn {
    int vertical = 0;
    int horizontal = 0;
};

enum class WheelOver { HeightBox, Spinner, Elsewhere };

// One step per wheel message over the height box, whichever control has the focus: up for a
// vertical turn away from the user, down for one towards, whatever its size. A sideways turn
// (a touchpad swipe) and the wheel anywhere else, the spinner itself included, do not step.
Arrow WheelStep(WheelOver over, const WheelTurn& turn);

// Whether a wheel message goes no further than the spinner's: over the height box the window does
// not scroll under it, whether it stepped or not; anywhere else it goes on as the toolkit sends it.
inline bool WheelGoesNoFurther(WheelOver over) { return over == WheelOver::HeightBox; }

} // namespace korpometer
