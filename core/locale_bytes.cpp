// SPDX-License-Identifier: GPL-3.0-or-later
// A POSIX locale's separator as the characters it stands for, whatever the locale's encoding.
#include "korpometer/core/locale_separators.h"

namespace korpometer {
namespace {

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

} // namespace

SeparatorAnswer AnswerFromLocaleBytes(const char* raw) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(raw);
    const auto utf8 = DecodeUtf8(bytes);
    std::u32string characters = utf8 ? *utf8 : DecodeLatin1(bytes);
    if (characters.size() > kLongestSeparatorAnswer) return std::nullopt;
    return characters;
}

} // namespace korpometer
