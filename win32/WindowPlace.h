// SPDX-License-Identifier: GPL-3.0-or-later
// Where a control stands in its parent window's client area, in the behaviour library's terms.
#pragma once

#include "korpometer/window_geometry.h"

#include <windows.h>

inline korpometer::Rect PlaceInParent(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}
