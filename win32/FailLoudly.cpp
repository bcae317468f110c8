// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailLoudly.h"

#include <string>

// Blocks on a message box before ending the process.
void FailLoudly(const wchar_t* step) {
    // Taken first, because the allocations and calls below may overwrite the thread's last error.
    const DWORD error = GetLastError();
    const std::wstring text = std::wstring(L"Korpometer kann nicht starten: ") + step +
                              L" ist fehlgeschlagen (Fehler " + std::to_wstring(error) + L").";
    MessageBoxW(nullptr, text.c_str(), L"Korpometer", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    ExitProcess(1);
}
