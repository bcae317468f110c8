// SPDX-License-Identifier: GPL-3.0-or-later
// Where a control stands in its parent window's client area, in the behaviour library's terms,
// and a place of the behaviour library's as Windows writes it.
#pragma once

#include "korpometer/behaviour/window_geometry.h"

#include <windows.h>

inline korpometer::Rect PlaceInParent(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

inline RECT ToRECT(const korpometer::Rect& place) {
    return {place.left, place.top, place.left + place.width, place.top + place.height};
}

// The size of a window's client area.
inline korpometer::Size ClientSize(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}
