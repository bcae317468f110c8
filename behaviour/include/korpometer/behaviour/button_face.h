// SPDX-License-Identifier: GPL-3.0-or-later
// The colours a push button is drawn in where the window definition gives it a face of its own
// ("Berechnen" is red, its text black): the Windows window draws that face itself, since Windows
// has no colour for a button's face but the system's. And the ring every window draws on a push
// button with the keyboard focus.
#pragma once

#include <optional>

namespace korpometer {

struct Colour {
    int red;
    int green;
    int blue;
    friend bool operator==(const Colour&, const Colour&) = default;
};

struct ButtonFace {
    Colour face;
    Colour text;
    friend bool operator==(const ButtonFace&, const ButtonFace&) = default;
};

// The face to draw: the one defined, or none (the system draws the button in its own colours)
// where none is defined or where the user has asked for high contrast, whose colours every
// program must take.
std::optional<ButtonFace> FaceToDraw(const std::optional<ButtonFace>& defined, bool highContrast);

// The face while the pointer is over the button: a quarter of the way to white, so the text
// reads on it as well as on the face itself.
Colour HotFace(Colour face);

// The keyboard focus on a push button: a ring in the button's text colour, `width` pixels wide,
// `inset` pixels in from the button's edge, so it lies inside the frame and clear of the caption.
struct FocusRing {
    int inset;
    int width;
};
inline constexpr FocusRing kFocusRing{.inset = 3, .width = 2};

} // namespace korpometer
