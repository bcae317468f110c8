// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ole.h"

#include "SystemLibrary.h"

#include <objbase.h>

#include <optional>

namespace {

// Finds four COM and accessibility functions at run time and starts COM on the calling thread. The
// outcome is worked out once and shared by every caller of LoadOle.
std::optional<Ole> Load() {
    const HMODULE com = LoadSystemLibrary(L"ole32.dll");
    const HMODULE automation = LoadSystemLibrary(L"oleaut32.dll");
    const HMODULE accessibility = LoadSystemLibrary(L"oleacc.dll");
    decltype(&::CoInitializeEx) initialise = nullptr;
    Ole ole{};
    // A library that did not load is null, which FindFunction reports as not found, so COM is
    // started only when every function is there.
    if (!FindFunction(com, "CoInitializeEx", initialise) || !FindFunction(com, "CoCreateInstance", ole.CoCreateInstance) ||
        !FindFunction(accessibility, "LresultFromObject", ole.LresultFromObject) ||
        !FindFunction(accessibility, "CreateStdAccessibleObject", ole.CreateStdAccessibleObject) ||
        !FindFunction(automation, "SysAllocString", ole.SysAllocString))
        return std::nullopt;
    // The objects handed to screen readers live in this thread's apartment until the program ends.
    if (FAILED(initialise(nullptr, COINIT_APARTMENTTHREADED))) return std::nullopt;
    return ole;
}

} // namespace

const Ole* LoadOle() {
    // A failure is kept too: later calls return nullptr without trying again.
    static const std::optional<Ole> loaded = Load();
    return loaded ? &*loaded : nullptr;
}
