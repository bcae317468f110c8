// SPDX-License-Identifier: GPL-3.0-or-later
#include "Theme.h"

#include "SystemLibrary.h"

namespace {

// Calls go through one table of pointers into uxtheme.dll, filled at the first use and kept from
// then on. A caller opens a theme, draws parts with it and closes it; a null handle from opening
// leaves nothing to draw with or to close.
struct ThemeFunctions {
    decltype(&::OpenThemeData) OpenThemeData = nullptr;
    decltype(&::DrawThemeBackground) DrawThemeBackground = nullptr;
    decltype(&::CloseThemeData) CloseThemeData = nullptr;
};

// All three, or none.
const ThemeFunctions& Functions() {
    // Initialised once, so a failed load is remembered as well and not tried again.
    static const ThemeFunctions loaded = [] {
        const HMODULE uxtheme = LoadSystemLibrary(L"uxtheme.dll");
        ThemeFunctions functions;
        if (FindFunction(uxtheme, "OpenThemeData", functions.OpenThemeData) &&
            FindFunction(uxtheme, "DrawThemeBackground", functions.DrawThemeBackground) &&
            FindFunction(uxtheme, "CloseThemeData", functions.CloseThemeData))
            return functions;
        // Drops a partly filled table, so OpenTheme's test of one pointer answers for all three.
        return ThemeFunctions{};
    }();
    return loaded;
}

} // namespace

HTHEME OpenTheme(HWND window, const wchar_t* classes) {
    return Functions().OpenThemeData != nullptr ? Functions().OpenThemeData(window, classes) : nullptr;
}

// Only ever called with a theme OpenTheme gave, so the functions are there.
void DrawThemePart(HTHEME theme, HDC dc, int part, int state, const RECT& rect) {
    Functions().DrawThemeBackground(theme, dc, part, state, &rect, nullptr);
}

void CloseTheme(HTHEME theme) { Functions().CloseThemeData(theme); }
