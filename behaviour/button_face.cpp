// SPDX-License-Identifier: GPL-3.0-or-later
#include "korpometer/behaviour/button_face.h"

namespace korpometer {

std::optional<ButtonFace> FaceToDraw(const std::optional<ButtonFace>& defined, bool highContrast) {
    if (highContrast) return std::nullopt;
    return defined;
}

Colour HotFace(Colour face) {
    // Integer division drops the fraction, so a channel never goes past 255: 0 becomes 63, 200
    // becomes 213 and 255 stays 255.
    const auto lighter = [](int channel) { return channel + (255 - channel) / 4; };
    return {lighter(face.red), lighter(face.green), lighter(face.blue)};
}

} // namespace korpometer
