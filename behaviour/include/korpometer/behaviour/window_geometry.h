// SPDX-License-Identifier: GPL-3.0-or-later
// Places and sizes in the window's own units, as the window definition gives them, and the two
// rules of the window's layout that hold while it runs: the spinner sits flush right of its box
// at the box's height, and the result line grows right and down from its fixed corner.
#pragma once

namespace korpometer {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// Where a spinner `width` wide stands beside `box`: against its right edge, with its top and
// height, wherever the box moves and however it is resized.
Rect SpinnerBesideBox(const Rect& box, int width);

// Where a label that sizes itself to its text stands: at its own top-left corner, as large as the
// text; with no text, as small as it can be drawn (1 by 1).
Rect GrownFromCorner(const Rect& label, const Size& text);

} // namespace korpometer
