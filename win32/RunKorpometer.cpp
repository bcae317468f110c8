// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunKorpometer.h"

#include "CommonControls.h"
#include "FailLoudly.h"
#include "Unit1.h"
#include "Unit1Layout.h"

#include "korpometer/behaviour/number_format.h"

#include <commctrl.h>
#include <windows.h>

int RunKorpometer(int showCommand, const std::function<void(TForm1&)>& beforeLoop) {
    // Before anything loads a DLL: only from the system folder, never from beside the program,
    // which may sit in Downloads among whatever a web page dropped there.
    if (!SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32)) FailLoudly(L"SetDefaultDllDirectories");
    korpometer::NumberFormat numberFormat;
    // The title the window definition gives, on the window and on every message box.
    const std::wstring applicationTitle = DefinitionText(kForm1.caption);
    // The buttons, boxes and labels, and (with the first result) the result line's tooltip.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    CommonControls().InitCommonControlsEx(&controls);

    TForm1 Form1(numberFormat, applicationTitle);
    Form1.show(showCommand);
    if (beforeLoop) beforeLoop(Form1);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (Form1.preTranslate(message)) continue;
        if (IsDialogMessageW(Form1.handle(), &message)) continue; // Tab, Shift+Tab, Enter on a button
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
