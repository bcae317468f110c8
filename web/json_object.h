// SPDX-License-Identifier: GPL-3.0-or-later
// The web binding's answers as JSON objects, which the page reads with one JSON.parse: every
// answer the page is given has named fields, and no glue is written for each kind of answer.
//
// An answer is written into a std::string (JsonObject), or, where it never changes, by the
// compiler into a FixedText (ConstantJson): the page then reads it without the library running
// any code of the C++ library's texts, which a new page compiles at their first call.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korpometer::web {

// A text of at most Capacity characters that can be written at compile time, ended by a zero.
template <std::size_t Capacity> class FixedText {
public:
    constexpr FixedText& operator+=(char c) {
        if (size_ == Capacity) throw std::length_error("a constant answer longer than its room");
        text_[size_++] = c;
        return *this;
    }
    constexpr FixedText& operator+=(std::string_view text) {
        for (const char c : text) *this += c;
        return *this;
    }
    constexpr std::size_t size() const { return size_; }
    constexpr const char* c_str() const { return text_.data(); }
    constexpr operator std::string_view() const { return {text_.data(), size_}; }

private:
    std::array<char, Capacity + 1> text_{};
    std::size_t size_ = 0;
};

template <typename Text> class BasicJsonObject {
public:
    constexpr BasicJsonObject() { json_ += '{'; }

    constexpr BasicJsonObject& text(std::string_view name, std::string_view value) {
        key(name);
        quoted(value);
        return *this;
    }
    constexpr BasicJsonObject& number(std::string_view name, int value) {
        key(name);
        decimal(value);
        return *this;
    }
    constexpr BasicJsonObject& flag(std::string_view name, bool value) {
        key(name);
        json_ += value ? "true" : "false";
        return *this;
    }
    constexpr BasicJsonObject& object(std::string_view name, const BasicJsonObject& value) {
        key(name);
        json_ += std::string_view(value.json_);
        json_ += '}';
        return *this;
    }

    constexpr Text json() const {
        Text closed = json_;
        closed += '}';
        return closed;
    }

private:
    constexpr void key(std::string_view name) {
        if (json_.size() > 1) json_ += ',';
        quoted(name);
        json_ += ':';
    }

    // UTF-8 passes as it is; the quote, the backslash and the control characters are escaped, so
    // whatever a user typed comes back as typed.
    constexpr void quoted(std::string_view value) {
        json_ += '"';
        for (const char c : value) {
            if (c == '"' || c == '\\') {
                json_ += '\\';
                json_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                constexpr std::string_view hex = "0123456789abcdef";
                json_ += "\\u00";
                json_ += hex[static_cast<unsigned char>(c) >> 4];
                json_ += hex[static_cast<unsigned char>(c) & 0xf];
            } else {
                json_ += c;
            }
        }
        json_ += '"';
    }

    // In decimal digits, written here: neither std::to_string nor std::to_chars can be used at
    // compile time.
    constexpr void decimal(int value) {
        unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        char digits[10] = {};
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0) json_ += '-';
        while (count > 0) json_ += digits[--count];
    }

    Text json_;
};

using JsonObject = BasicJsonObject<std::string>;
// Room enough for the library's names; a longer constant answer fails the build.
using ConstantJson = BasicJsonObject<FixedText<512>>;

} // namespace korpometer::web
