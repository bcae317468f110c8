// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message box: the application title as caption, the text as its body with no
// heading, no icon, and one default button "&OK".
#pragma once

#include <windows.h>

#include <string>

// Modal over the owner while open, centred on the monitor; returns when the user has closed it.
void ShowMessage(HWND owner, const std::wstring& caption, const std::wstring& text);
