// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ole.h"

#include <objbase.h>

#include <optional>

namespace {

template <typename Function> bool Find(HMODULE library, const char* name, Function& function) {
    const FARPROC found = library != nullptr ? GetProcAddress(library, name) : nullptr;
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(found));
    return found != nullptr;
}

std::optional<Ole> Load() {
    const HMODULE com = LoadLibraryW(L"ole32.dll");
    const HMODULE automation = LoadLibraryW(L"oleaut32.dll");
    const HMODULE accessibility = LoadLibraryW(L"oleacc.dll");
    decltype(&::CoInitializeEx) initialise = nullptr;
    Ole ole{};
    if (!Find(com, "CoInitializeEx", initialise) || !Find(accessibility, "LresultFromObject", ole.LresultFromObject) ||
        !Find(accessibility, "CreateStdAccessibleObject", ole.CreateStdAccessibleObject) ||
        !Find(accessibility, "AccessibleObjectFromWindow", ole.AccessibleObjectFromWindow) ||
        !Find(automation, "SysAllocString", ole.SysAllocString))
        return std::nullopt;
    // The objects handed to screen readers live in this thread's apartment until the program ends.
    if (FAILED(initialise(nullptr, COINIT_APARTMENTTHREADED))) return std::nullopt;
    return ole;
}

} // namespace

const Ole* LoadOle() {
    static const std::optional<Ole> loaded = Load();
    return loaded ? &*loaded : nullptr;
}
