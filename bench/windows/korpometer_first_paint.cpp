// SPDX-License-Identifier: GPL-3.0-or-later
// Korpometer's own start-up on Windows, ended once the main window is shown and painted. It ends
// the process there rather than destroying the window: under Wine with no window manager a
// destroyed window waits two seconds to be withdrawn, which is not start-up.
#include "RunKorpometer.h"
#include "Unit1.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int showCommand) {
    // Showing the window painted it (UpdateWindow).
    return RunKorpometer(showCommand, [](TForm1&) { ExitProcess(0); });
}
