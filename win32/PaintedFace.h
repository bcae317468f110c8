// SPDX-License-Identifier: GPL-3.0-or-later
// A push button drawn in the face the window definition gives it ("Berechnen" red, its text
// black): Windows has no face colour for a button but the system's, so the window draws such a
// button itself when the button asks (NM_CUSTOMDRAW), in every state the user must see: the
// pointer over it, pressed, the keyboard focus, the one Return presses. Under high contrast the
// system draws it, in the colours the user chose.
#pragma once

#include "korpometer/behaviour/button_face.h"

#include <windows.h>
#include <commctrl.h>

#include <optional>

// The answer to a push button's NM_CUSTOMDRAW.
LRESULT PaintButtonFace(const NMCUSTOMDRAW& draw, const std::optional<korpometer::ButtonFace>& defined);
