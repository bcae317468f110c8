// SPDX-License-Identifier: GPL-3.0-or-later
// What Korpometer's window costs built plainly: the same window and its ten controls at the same
// places, in the same faces, with the same icon picture and manifest, made with plain Win32 calls
// and no behaviour at all, ended once shown and painted as Korpometer's start-up is.
#include "Unit1Layout.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace {

// The definition's UTF-8 text in Windows' UTF-16, as Korpometer takes it.
std::wstring Wide(const char* utf8) {
    // The measuring call, given -1, counts the terminating zero too, so the second call has room
    // to write it: "Edit" measures 5, and pop_back leaves 4 characters.
    std::wstring text(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), static_cast<int>(text.size()));
    text.pop_back(); // the terminator
    return text;
}

// Picks window class and style by kind, with pictures and labels sharing the static class set as
// the default. Font and icon go in by message afterwards, since CreateWindowExW takes neither.
HWND Create(HWND window, const ControlLayout& control, HFONT userInterfaceFont) {
    const wchar_t* windowClass = WC_STATICW;
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD extendedStyle = 0;
    switch (control.kind) {
    case ControlKind::Picture: style |= SS_ICON | SS_REALSIZEIMAGE; break;
    // Text that is too wide is clipped, not wrapped, and an ampersand shows as itself instead of
    // underlining the next letter.
    case ControlKind::Label: style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX; break;
    case ControlKind::PushButton: windowClass = WC_BUTTONW; style |= BS_PUSHBUTTON | WS_TABSTOP; break;
    case ControlKind::Edit:
        windowClass = WC_EDITW;
        style |= ES_AUTOHSCROLL | ES_RIGHT | WS_TABSTOP;
        extendedStyle = WS_EX_CLIENTEDGE;
        break;
    case ControlKind::UpDown: windowClass = UPDOWN_CLASSW; break;
    }
    const korpometer::Rect& at = control.bounds;
    // A static control with SS_ICON reads its window text as the name of an icon resource, so a
    // picture gets none; its icon is set below.
    const std::wstring text = control.kind == ControlKind::Picture ? L"" : Wide(control.text);
    HWND handle = CreateWindowExW(extendedStyle, windowClass, text.c_str(), style, at.left, at.top, at.width, at.height, window, nullptr, GetModuleHandleW(nullptr), nullptr);
    HFONT font = userInterfaceFont;
    if (control.fontFamily != nullptr) {
        const bool ansi = control.fontRequest == FontRequest::AnsiVariableDraft;
        // A negative height asks for character height rather than cell height: a pixel size of 13
        // is passed as -13.
        font = CreateFontW(-control.fontPixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ansi ? ANSI_CHARSET : DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ansi ? DRAFT_QUALITY : DEFAULT_QUALITY,
                           (ansi ? VARIABLE_PITCH : DEFAULT_PITCH) | FF_DONTCARE, Wide(control.fontFamily).c_str());
    }
    // The control uses the font without owning it, so the handle has to stay valid as long as the
    // control does.
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (control.kind == ControlKind::Picture) {
        const HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR);
        SendMessageW(handle, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    }
    return handle;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int showCommand) {
    // Registers the up-down class, which must exist before Create asks for it.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"PlainControls";
    RegisterClassExW(&windowClass);
    const korpometer::Rect& client = kForm1.clientArea;
    RECT frame{client.left, client.top, client.left + client.width, client.top + client.height};
    // Grows the rectangle outwards so that the client area keeps its place and size: with 8-pixel
    // side borders, left 100 and width 400 become 92 and 416.
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND window = CreateWindowExW(0, L"PlainControls", Wide(kForm1.caption).c_str(), WS_OVERLAPPEDWINDOW, frame.left, frame.top,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    NONCLIENTMETRICSW metrics{};
    // Windows tells the structure's version by its size, so this is set before the call.
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const HFONT userInterfaceFont = CreateFontIndirectW(&metrics.lfMessageFont);
    // The controls exist before the window is shown, so they belong to its first appearance.
    for (const ControlLayout* control : kForm1Controls) Create(window, *control, userInterfaceFont);
    ShowWindow(window, showCommand);
    // Sends WM_PAINT straight to the window procedure, so no message loop is needed.
    UpdateWindow(window);
    ExitProcess(0);
}
