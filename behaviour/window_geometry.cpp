// SPDX-License-Identifier: GPL-3.0-or-later
#include "korpometer/behaviour/window_geometry.h"

#include <algorithm>

namespace korpometer {

Rect SpinnerBesideBox(const Rect& box, int width) { return {box.left + box.width, box.top, width, box.height}; }

Rect GrownFromCorner(const Rect& label, const Size& text) {
    // The label's old width and height are not used, so a shorter text shrinks it again; negative
    // sizes also become 1.
    return {label.left, label.top, std::max(text.width, 1), std::max(text.height, 1)};
}

} // namespace korpometer
