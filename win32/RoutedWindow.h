// SPDX-License-Identifier: GPL-3.0-or-later
// A window procedure that hands every message to the C++ object the window was created for
// (CreateWindowEx's last argument), so each window class is one object with its own state.
#pragma once

#include <windows.h>

// Owner needs a member `HWND window_` and `LRESULT handle(UINT, WPARAM, LPARAM)`, and names
// this function its friend.
template <typename Owner> LRESULT CALLBACK RoutedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        owner->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return owner != nullptr ? owner->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}
