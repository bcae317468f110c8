// SPDX-License-Identifier: GPL-3.0-or-later
// The common controls (version 6, which the manifest has Windows take from WinSxS), loaded by the
// program once it has limited where DLLs come from. Imported, they would be loaded before its
// first line runs, and pull in the theme library (uxtheme.dll, not a KnownDLL) from beside the
// program when one lies there.
#pragma once

#include <windows.h>
#include <commctrl.h>

struct CommonControlsFunctions {
    decltype(&::InitCommonControlsEx) InitCommonControlsEx;
    decltype(&::SetWindowSubclass) SetWindowSubclass;
    decltype(&::RemoveWindowSubclass) RemoveWindowSubclass;
    decltype(&::DefSubclassProc) DefSubclassProc;
    decltype(&::TaskDialogIndirect) TaskDialogIndirect;
};

// Loaded from the system folder on first use; where Windows cannot give them, the program says
// so and ends (FailLoudly).
const CommonControlsFunctions& CommonControls();

// How each of the program's subclass procedures ends: the message passed on to the control, and
// the subclass taken off as the control goes.
inline LRESULT PassOnSubclassed(HWND control, UINT message, WPARAM wParam, LPARAM lParam, SUBCLASSPROC procedure,
                                UINT_PTR id) {
    if (message == WM_NCDESTROY) CommonControls().RemoveWindowSubclass(control, procedure, id);
    return CommonControls().DefSubclassProc(control, message, wParam, lParam);
}
