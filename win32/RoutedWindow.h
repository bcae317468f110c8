// SPDX-License-Identifier: GPL-3.0-or-later
// A window class whose procedure hands every message to the C++ object the window was created
// for (CreateWindowEx's last argument), so each window class is one object with its own state.
#pragma once

#include "FailLoudly.h"

#include <windows.h>

#include <string>

// Owner needs a member `HWND window_` and `LRESULT onMessage(UINT, WPARAM, LPARAM)`, and names
// this function its friend.
template <typename Owner> LRESULT CALLBACK RoutedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        owner->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return owner != nullptr ? owner->onMessage(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

// What a window class of the program has of its own; the rest is the same for every one.
struct WindowClassLook {
    UINT style = 0;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HBRUSH background = nullptr;
};

// Registers Owner's window class, once: the first window of it does. Every class has the routed
// procedure, the program's instance and the arrow cursor. Where Windows refuses, FailLoudly.
template <typename Owner> void RegisterRoutedWindowClass(const wchar_t* name, const WindowClassLook& look) {
    [[maybe_unused]] static const ATOM registered = [name, &look] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = look.style;
        windowClass.hIcon = look.icon;
        windowClass.hIconSm = look.smallIcon;
        windowClass.hbrBackground = look.background;
        windowClass.lpszClassName = name;
        windowClass.lpfnWndProc = RoutedWindowProc<Owner>;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        const std::wstring step = std::wstring(L"RegisterClassExW(") + name + L")";
        return OrFailLoudly(RegisterClassExW(&windowClass), step.c_str());
    }();
}
