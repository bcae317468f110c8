// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does where Windows refuses it a window: it says so and ends with exit code 1,
// rather than running on as a process nobody can see.
#pragma once

#include <windows.h>

// Shows which step failed, with Windows' error code, and ends the program with exit code 1.
[[noreturn]] void FailLoudly(const wchar_t* step);

// The handle or atom a creating call returned, or, where it returned none, FailLoudly(step).
template <typename Created> Created OrFailLoudly(Created created, const wchar_t* step) {
    if (!created) FailLoudly(step);
    return created;
}
