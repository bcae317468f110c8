// SPDX-License-Identifier: GPL-3.0-or-later
// The end-to-end tests' eyes and close box on the Windows program, run under the same Wine:
//   window_probe.exe list <title>   every visible top-level window so titled and its controls,
//                                   one per line, tab-separated, in UTF-8:
//     window <title> <client left> <client top> <client width> <client height>   (screen)
//     control <class> <text> <left> <top> <width> <height> <focused> <picture>   (client)
//   window_probe.exe close <title>  what the close box does: WM_CLOSE to each such window
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length, nullptr, nullptr);
    return out;
}

std::wstring Text(HWND window) {
    wchar_t text[1024];
    // WM_GETTEXT rather than GetWindowText, which does not read other processes' controls; with
    // a time limit, as a program still starting up answers no messages yet (then: no text).
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 1000, &length) == 0)
        return std::wstring();
    return std::wstring(text, static_cast<std::size_t>(length));
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256];
    return std::wstring(name, static_cast<std::size_t>(GetClassNameW(window, name, 256)));
}

struct Search {
    std::wstring title;
    bool close;
};

BOOL CALLBACK PrintControl(HWND control, LPARAM topLevel) {
    if (GetParent(control) != reinterpret_cast<HWND>(topLevel)) return TRUE;
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, reinterpret_cast<HWND>(topLevel), reinterpret_cast<POINT*>(&rect), 2);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(control, nullptr), &thread);
    const bool picture = (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && ClassOf(control) == L"Static";
    std::printf("control\t%s\t%s\t%ld\t%ld\t%ld\t%ld\t%d\t%d\n", Utf8(ClassOf(control)).c_str(), Utf8(Text(control)).c_str(),
                rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, thread.hwndFocus == control ? 1 : 0,
                picture ? 1 : 0);
    return TRUE;
}

BOOL CALLBACK VisitWindow(HWND window, LPARAM lParam) {
    const auto* search = reinterpret_cast<const Search*>(lParam);
    if (!IsWindowVisible(window) || Text(window) != search->title) return TRUE;
    if (search->close) {
        PostMessageW(window, WM_CLOSE, 0, 0);
        return TRUE;
    }
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("window\t%s\t%ld\t%ld\t%ld\t%ld\n", Utf8(Text(window)).c_str(), origin.x, origin.y, client.right, client.bottom);
    EnumChildWindows(window, PrintControl, reinterpret_cast<LPARAM>(window));
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc == 3 ? argv[1] : L"";
    if (command != L"list" && command != L"close") {
        std::fputs("usage: window_probe.exe list|close <title>\n", stderr);
        return 2;
    }
    const Search search{argv[2], command == L"close"};
    EnumWindows(VisitWindow, reinterpret_cast<LPARAM>(&search));
    return 0;
}
