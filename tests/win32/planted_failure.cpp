// SPDX-License-Identifier: GPL-3.0-or-later
// Korpometer with a planted fault: a window class of the main window's name is registered before
// the program starts, so Windows refuses the program its own. It must say so and end with a
// non-zero exit code rather than run on unseen.
#include "RunKorpometer.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int showCommand) {
    WNDCLASSEXW taken{};
    taken.cbSize = sizeof taken;
    taken.lpfnWndProc = DefWindowProcW;
    taken.hInstance = instance;
    taken.lpszClassName = L"TForm1";
    RegisterClassExW(&taken);
    return RunKorpometer(showCommand);
}
