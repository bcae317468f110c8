// SPDX-License-Identifier: GPL-3.0-or-later
// The height spinner as screen readers see it: a spin button named as the window definition
// names it, whose value is the height the box shows, whose description is its range, and whose
// two children "Increase" and "Decrease" step it, as the arrows do.
#pragma once

#include <windows.h>

// The answer to WM_GETOBJECT for the spinner's client area; 0 (Windows' own answer) for any other
// object, or where COM and MSAA cannot be loaded.
LRESULT AnswerSpinnerGetObject(HWND spinner, WPARAM wParam, LPARAM objectId);
