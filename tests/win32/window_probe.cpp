// SPDX-License-Identifier: GPL-3.0-or-later
// The end-to-end tests' eyes and close box on the Windows program, run under the same Wine:
//   window_probe.exe list <title>   every visible top-level window so titled and its controls,
//                                   one per line, tab-separated, in UTF-8:
//     window <title> <client left> <client top> <client width> <client height>   (screen)
//     control <class> <text> <left> <top> <width> <height> <focused> <picture>   (client)
//   window_probe.exe close <title>  what the close box does: WM_CLOSE to each such window
//   window_probe.exe accessible <title>   what a screen reader reads of each control over MSAA:
//     accessible <class> <role> <name> <value> <description>
//       child <id> <role> <name> <default action> <found>   (the control's simple children;
//         found: the child the hit test finds in the middle of this one's place)
//   window_probe.exe press <title> <class> <child>   a screen reader's accDoDefaultAction on
//                                                  that child of the first control of the class
//   window_probe.exe listen <title> <milliseconds>   what its controls tell screen readers in that
//     time, as a screen reader hears it:
//       valuechange <class> <value> <focused>         a control's new value, 1 if it has the focus
//       liveregionchanged <class> <name> <description>   a live region's news
//   window_probe.exe version <program.exe>   what Windows shows in the program's properties:
//     fixed <file version> <product version>, then <name> <value> for each text in its language
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <cstdlib>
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

enum class Command { List, Close, Accessible, Press, Listen };

struct Search {
    std::wstring title;
    Command command;
    HWND found = nullptr;
};

VARIANT Child(LONG id) {
    VARIANT child;
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

std::string Read(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), IAccessible* object, LONG child) {
    BSTR text = nullptr;
    if ((object->*get)(Child(child), &text) != S_OK || text == nullptr) return "";
    const std::string out = Utf8(text);
    SysFreeString(text);
    return out;
}

long Role(IAccessible* object, LONG child) {
    VARIANT role;
    VariantInit(&role);
    return object->get_accRole(Child(child), &role) == S_OK && role.vt == VT_I4 ? role.lVal : -1;
}

// The child a screen reader finds under the middle of a child's place on the screen: that child's
// own number where its place and the hit test agree; -1 where either has no answer.
long FoundAtItsMiddle(IAccessible* object, LONG child) {
    LONG left = 0, top = 0, width = 0, height = 0;
    VARIANT found;
    VariantInit(&found);
    if (object->accLocation(&left, &top, &width, &height, Child(child)) != S_OK ||
        object->accHitTest(left + width / 2, top + height / 2, &found) != S_OK || found.vt != VT_I4)
        return -1;
    return found.lVal;
}

IAccessible* ClientObject(HWND control) {
    IAccessible* object = nullptr;
    AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void**>(&object));
    return object;
}

BOOL CALLBACK PrintAccessible(HWND control, LPARAM topLevel) {
    if (GetParent(control) != reinterpret_cast<HWND>(topLevel)) return TRUE;
    IAccessible* object = ClientObject(control);
    if (object == nullptr) {
        std::printf("accessible\t%s\tnone\n", Utf8(ClassOf(control)).c_str());
        return TRUE;
    }
    std::printf("accessible\t%s\t%ld\t%s\t%s\t%s\n", Utf8(ClassOf(control)).c_str(), Role(object, CHILDID_SELF),
                Read(&IAccessible::get_accName, object, CHILDID_SELF).c_str(),
                Read(&IAccessible::get_accValue, object, CHILDID_SELF).c_str(),
                Read(&IAccessible::get_accDescription, object, CHILDID_SELF).c_str());
    LONG children = 0;
    object->get_accChildCount(&children);
    for (LONG id = 1; id <= children; ++id) {
        IDispatch* childObject = nullptr;
        if (object->get_accChild(Child(id), &childObject) == S_OK && childObject != nullptr) {
            childObject->Release();
            continue; // a child with a window of its own is listed as a control
        }
        std::printf("child\t%ld\t%ld\t%s\t%s\t%ld\n", id, Role(object, id), Read(&IAccessible::get_accName, object, id).c_str(),
                    Read(&IAccessible::get_accDefaultAction, object, id).c_str(), FoundAtItsMiddle(object, id));
    }
    object->Release();
    return TRUE;
}

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND control, LONG objectId, LONG childId, DWORD, DWORD) {
    if (event != EVENT_OBJECT_VALUECHANGE && event != EVENT_OBJECT_LIVEREGIONCHANGED) return;
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    if (AccessibleObjectFromEvent(control, static_cast<DWORD>(objectId), static_cast<DWORD>(childId), &object, &child) != S_OK) return;
    const std::string kind = Utf8(ClassOf(control));
    if (event == EVENT_OBJECT_VALUECHANGE) {
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        GetGUIThreadInfo(GetWindowThreadProcessId(control, nullptr), &thread);
        std::printf("valuechange\t%s\t%s\t%d\n", kind.c_str(), Read(&IAccessible::get_accValue, object, child.lVal).c_str(),
                    thread.hwndFocus == control ? 1 : 0);
    } else {
        std::printf("liveregionchanged\t%s\t%s\t%s\n", kind.c_str(), Read(&IAccessible::get_accName, object, child.lVal).c_str(),
                    Read(&IAccessible::get_accDescription, object, child.lVal).c_str());
    }
    std::fflush(stdout);
    object->Release();
}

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
    auto* search = reinterpret_cast<Search*>(lParam);
    if (!IsWindowVisible(window) || Text(window) != search->title) return TRUE;
    if (search->found == nullptr) search->found = window;
    if (search->command == Command::Close) {
        PostMessageW(window, WM_CLOSE, 0, 0);
        return TRUE;
    }
    if (search->command == Command::Accessible) {
        EnumChildWindows(window, PrintAccessible, reinterpret_cast<LPARAM>(window));
        return TRUE;
    }
    if (search->command != Command::List) return TRUE;
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("window\t%s\t%ld\t%ld\t%ld\t%ld\n", Utf8(Text(window)).c_str(), origin.x, origin.y, client.right, client.bottom);
    EnumChildWindows(window, PrintControl, reinterpret_cast<LPARAM>(window));
    return TRUE;
}

} // namespace

// The program's version resource, as the Details tab of its properties reads it.
int PrintVersion(const wchar_t* program) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program, &ignored);
    std::string data(size, '\0');
    if (size == 0 || !GetFileVersionInfoW(program, 0, size, data.data())) return 1;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) return 1;
    std::printf("fixed\t%d.%d.%d.%d\t%d.%d.%d.%d\n", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS), HIWORD(fixed->dwProductVersionMS),
                LOWORD(fixed->dwProductVersionMS), HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS));
    WORD* translation = nullptr;
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length)) return 1;
    wchar_t language[16];
    swprintf(language, 16, L"%04x%04x", translation[0], translation[1]);
    std::printf("language\t%s\n", Utf8(language).c_str());
    for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"LegalCopyright",
                                L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
        const std::wstring key = std::wstring(L"\\StringFileInfo\\") + language + L"\\" + name;
        wchar_t* value = nullptr;
        if (VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) && value != nullptr)
            std::printf("%s\t%s\n", Utf8(name).c_str(), Utf8(value).c_str());
    }
    return 0;
}

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && std::wstring(argv[1]) == L"version") return PrintVersion(argv[2]);
    const std::wstring command = argc >= 3 ? argv[1] : L"";
    const bool plain = argc == 3 && (command == L"list" || command == L"close" || command == L"accessible");
    if (!plain && !(argc == 5 && command == L"press") && !(argc == 4 && command == L"listen")) {
        std::fputs("usage: window_probe.exe list|close|accessible <title>, press <title> <class> <child>, "
                   "listen <title> <milliseconds>, version <program.exe>\n", stderr);
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Search search{argv[2], command == L"list"         ? Command::List
                           : command == L"close"      ? Command::Close
                           : command == L"accessible" ? Command::Accessible
                           : command == L"press"      ? Command::Press
                                                      : Command::Listen};
    EnumWindows(VisitWindow, reinterpret_cast<LPARAM>(&search));
    if (search.command == Command::Press) {
        IAccessible* object = search.found ? ClientObject(FindWindowExW(search.found, nullptr, argv[3], nullptr)) : nullptr;
        if (object == nullptr || object->accDoDefaultAction(Child(std::wcstol(argv[4], nullptr, 10))) != S_OK) return 1;
        object->Release();
    } else if (search.command == Command::Listen) {
        if (search.found == nullptr) return 1;
        DWORD process = 0;
        GetWindowThreadProcessId(search.found, &process);
        const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, Heard,
                                                   process, 0, WINEVENT_OUTOFCONTEXT);
        std::printf("listening\n");
        std::fflush(stdout);
        const DWORD end = GetTickCount() + static_cast<DWORD>(std::wcstol(argv[3], nullptr, 10));
        MSG message;
        while (GetTickCount() < end) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        }
        UnhookWinEvent(hook);
    }
    CoUninitialize();
    return 0;
}
