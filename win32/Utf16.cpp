// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf16.h"

#include <unordered_map>

// Both conversions call Windows twice: without a buffer for the length, then to fill a string of
// that size. Lengths are passed explicitly, so no terminator is counted, and empty input gives an
// empty string.
std::wstring Utf16(std::string_view utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), length);
    return text;
}

std::string Utf8(std::wstring_view utf16) {
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), text.data(), length, nullptr, nullptr);
    return text;
}

const wchar_t* DefinitionText(const char* utf8) {
    if (utf8 == nullptr) return nullptr;
    // Keyed by where the text stands: the definition's texts are literals. Nodes keep their place.
    static std::unordered_map<const char*, std::wstring> converted;
    auto [entry, added] = converted.try_emplace(utf8);
    // A later call with the same pointer skips this, leaving the characters behind pointers
    // already handed out untouched.
    if (added) entry->second = Utf16(utf8);
    return entry->second.c_str();
}

std::wstring WindowText(HWND window) {
    // One place more for the null GetWindowTextW writes; its return value leaves that out, so a
    // text of 5 gets 6 places and is cut back to 5.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}
