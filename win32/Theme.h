// SPDX-License-Identifier: GPL-3.0-or-later
// The theme functions the spinner draws its arrows with, loaded from the system folder the first
// time they are asked for rather than imported: an import of uxtheme.dll (not a KnownDLL) would be
// looked for beside the program first.
#pragma once

#include <windows.h>
#include <uxtheme.h>

// The window's theme data for `classes`, or nullptr where visual styles are off or uxtheme.dll
// cannot be loaded (the arrows are then drawn in the classic look).
HTHEME OpenTheme(HWND window, const wchar_t* classes);
void DrawThemePart(HTHEME theme, HDC dc, int part, int state, const RECT& rect);
void CloseTheme(HTHEME theme);
