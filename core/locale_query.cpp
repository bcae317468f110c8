// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the operating system for the separators of the user's default locale. The answer is
// read elsewhere (locale_bytes.cpp, number_format_settings.cpp); this file only fetches it.
#include "korpometer/core/locale_separators.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace korpometer {
namespace {

#ifdef _WIN32

SeparatorAnswer AskWindows(LCTYPE item) {
    wchar_t buffer[kLongestSeparatorAnswer + 1];
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, item, buffer, kLongestSeparatorAnswer + 1) == 0) return std::nullopt;
    std::u32string characters;
    for (const wchar_t* c = buffer; *c != L'\0'; ++c) characters.push_back(static_cast<char32_t>(*c));
    return characters;
}

#else

SeparatorAnswer AskPosix(locale_t locale, nl_item item) {
    const char* raw = nl_langinfo_l(item, locale);
    if (raw == nullptr) return std::nullopt;
    return AnswerFromLocaleBytes(raw);
}

#endif

} // namespace

LocaleSeparatorAnswers QueryLocaleSeparators() {
#ifdef _WIN32
    return {AskWindows(LOCALE_SDECIMAL), AskWindows(LOCALE_STHOUSAND)};
#else
    // "" picks the user's choice from LC_ALL, LC_NUMERIC or LANG, whatever the process's own locale.
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (user == locale_t{}) return {};
    LocaleSeparatorAnswers answers{AskPosix(user, RADIXCHAR), AskPosix(user, THOUSEP)};
    freelocale(user);
    return answers;
#endif
}

} // namespace korpometer
