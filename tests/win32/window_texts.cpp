// Prints every visible top-level window titled as asked, and its controls, one per line as
// tab-separated fields in UTF-8, for the end-to-end tests to read the Windows program back:
//   window <handle> <title> <client left> <client top> <client width> <client height>
//   control <class> <text> <left> <top> <width> <height> <focused>   (client coordinates)
// Usage: window_texts.exe <title>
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
    // WM_GETTEXT rather than GetWindowText, which does not read other processes' controls.
    const LRESULT length = SendMessageW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    return std::wstring(text, static_cast<std::size_t>(length));
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256];
    return std::wstring(name, static_cast<std::size_t>(GetClassNameW(window, name, 256)));
}

struct Search {
    std::wstring title;
    HWND focus;
};

BOOL CALLBACK PrintControl(HWND control, LPARAM topLevel) {
    if (GetParent(control) != reinterpret_cast<HWND>(topLevel)) return TRUE;
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, reinterpret_cast<HWND>(topLevel), reinterpret_cast<POINT*>(&rect), 2);
    GUITHREADINFO thread{sizeof thread};
    GetGUIThreadInfo(GetWindowThreadProcessId(control, nullptr), &thread);
    std::printf("control\t%s\t%s\t%ld\t%ld\t%ld\t%ld\t%d\n", Utf8(ClassOf(control)).c_str(), Utf8(Text(control)).c_str(),
                rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, thread.hwndFocus == control ? 1 : 0);
    return TRUE;
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM search) {
    if (!IsWindowVisible(window) || Text(window) != reinterpret_cast<Search*>(search)->title) return TRUE;
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("window\t%llu\t%s\t%ld\t%ld\t%ld\t%ld\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)),
                Utf8(Text(window)).c_str(), origin.x, origin.y, client.right, client.bottom);
    EnumChildWindows(window, PrintControl, reinterpret_cast<LPARAM>(window));
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: window_texts.exe <title>\n", stderr);
        return 2;
    }
    Search search{argv[1], nullptr};
    EnumWindows(PrintWindow, reinterpret_cast<LPARAM>(&search));
    return 0;
}
