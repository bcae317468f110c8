// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommonControls.h"

#include "FailLoudly.h"
#include "SystemLibrary.h"

// Looks up the five functions by name on the first call and keeps them in a static table that
// later calls share.
const CommonControlsFunctions& CommonControls() {
    static const CommonControlsFunctions loaded = [] {
        const HMODULE library = LoadSystemLibrary(L"comctl32.dll");
        CommonControlsFunctions functions{};
        // The chain stops at the first name not found, so a table with a gap ends the program and
        // is never returned.
        if (!FindFunction(library, "InitCommonControlsEx", functions.InitCommonControlsEx) ||
            !FindFunction(library, "SetWindowSubclass", functions.SetWindowSubclass) ||
            !FindFunction(library, "RemoveWindowSubclass", functions.RemoveWindowSubclass) ||
            !FindFunction(library, "DefSubclassProc", functions.DefSubclassProc) ||
            !FindFunction(library, "TaskDialogIndirect", functions.TaskDialogIndirect))
            FailLoudly(L"LoadLibraryExW(comctl32.dll)");
        return functions;
    }();
    return loaded;
}
