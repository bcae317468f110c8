// SPDX-License-Identifier: GPL-3.0-or-later
// DLLs loaded while the program runs come from Windows' own system folder only. Windows would
// otherwise look in the program's folder first for any DLL that is not one of its KnownDLLs, and
// the program may have been unpacked into Downloads, where a web page can drop a DLL of that name.
#pragma once

#include <windows.h>

// The system folder's DLL of that name, or nullptr.
inline HMODULE LoadSystemLibrary(const wchar_t* name) { return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32); }

// Sets `function` to the library's export of that name; false where there is none.
template <typename Function> bool FindFunction(HMODULE library, const char* name, Function& function) {
    const FARPROC found = library != nullptr ? GetProcAddress(library, name) : nullptr;
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(found));
    return found != nullptr;
}
