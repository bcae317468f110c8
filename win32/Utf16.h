// SPDX-License-Identifier: GPL-3.0-or-later
// Windows speaks UTF-16, the behaviour library UTF-8: the conversions between them and reading a
// window's text.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

// A text of the window definition (UTF-8, there for the program's life) in UTF-16, converted at
// its first use and kept as long, since Windows and the screen-reader layer keep pointers to it.
// nullptr stays nullptr.
const wchar_t* DefinitionText(const char* utf8);

// The text of an edit box, label or window.
std::wstring WindowText(HWND window);
