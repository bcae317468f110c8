// SPDX-License-Identifier: GPL-3.0-or-later
// Korpometer's entry on Windows: the user's separators, the application title, the common
// controls, the main window, the event loop.
#include "RunKorpometer.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int showCommand) {
    return RunKorpometer(showCommand);
}
