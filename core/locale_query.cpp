// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the operating system for the separators of the user's default locale. The answer is
// read elsewhere (number_format_settings.cpp); this file only fetches the characters.
#include "korpometer/locale_separators.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace korpometer {
namespace {

// The system is asked with room for three characters; a longer answer does not fit and so is
// treated like no answer at all.
constexpr std::size_t kLongestAnswer = 3;

#ifdef _WIN32

SeparatorAnswer AskWindows(LCTYPE item) {
    wchar_t buffer[kLongestAnswer + 1];
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, item, buffer, kLongestAnswer + 1) == 0) return std::nullopt;
    std::u32string characters;
    for (const wchar_t* c = buffer; *c != L'\0'; ++c) characters.push_back(static_cast<char32_t>(*c));
    return characters;
}

#else

// Strict UTF-8; nullopt where the bytes are not UTF-8.
std::optional<std::u32string> DecodeUtf8(const unsigned char* bytes) {
    std::u32string out;
    while (*bytes != 0) {
        const unsigned char lead = *bytes++;
        int continuation;
        char32_t c;
        if (lead < 0x80) { c = lead; continuation = 0; }
        else if ((lead & 0xE0) == 0xC0) { c = lead & 0x1F; continuation = 1; }
        else if ((lead & 0xF0) == 0xE0) { c = lead & 0x0F; continuation = 2; }
        else if ((lead & 0xF8) == 0xF0) { c = lead & 0x07; continuation = 3; }
        else return std::nullopt;
        for (int i = 0; i < continuation; ++i) {
            if ((*bytes & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (*bytes++ & 0x3F);
        }
        out.push_back(c);
    }
    return out;
}

// Locales in a legacy single-byte encoding give their separator as one Latin-1 byte (0xA0 for
// the no-break space); reading those bytes as Latin-1 keeps such separators recognisable.
std::u32string DecodeLatin1(const unsigned char* bytes) {
    std::u32string out;
    while (*bytes != 0) out.push_back(*bytes++);
    return out;
}

SeparatorAnswer FittingAnswer(std::u32string characters) {
    if (characters.size() > kLongestAnswer) return std::nullopt;
    return characters;
}

SeparatorAnswer AskPosix(locale_t locale, nl_item item) {
    const char* raw = nl_langinfo_l(item, locale);
    if (raw == nullptr) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(raw);
    auto characters = DecodeUtf8(bytes);
    return FittingAnswer(characters ? *characters : DecodeLatin1(bytes));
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
