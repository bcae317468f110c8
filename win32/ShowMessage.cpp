// SPDX-License-Identifier: GPL-3.0-or-later
// A task dialog rather than MessageBox: only it lets the one button read "&OK", with O as its
// access key.
#include "ShowMessage.h"

#include "CommonControls.h"

#include <commctrl.h>

void ShowMessage(HWND owner, const std::wstring& caption, const std::wstring& text) {
    const TASKDIALOG_BUTTON ok{IDOK, L"&OK"};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    // Escape and the close box close it too; without a position flag it is centred on the monitor.
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.pszWindowTitle = caption.c_str();
    config.pszContent = text.c_str();
    config.cButtons = 1;
    config.pButtons = &ok;
    config.nDefaultButton = IDOK;
    CommonControls().TaskDialogIndirect(&config, nullptr, nullptr, nullptr);
}
