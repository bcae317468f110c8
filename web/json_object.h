// SPDX-License-Identifier: GPL-3.0-or-later
// The web binding's answers as JSON objects, which the page reads with one JSON.parse: every
// answer the page is given has named fields, and no glue is written for each kind of answer.
#pragma once

#include <string>
#include <string_view>

namespace korpometer::web {

class JsonObject {
public:
    JsonObject& text(std::string_view name, std::string_view value) {
        key(name);
        quoted(value);
        return *this;
    }
    JsonObject& number(std::string_view name, int value) {
        key(name);
        json_ += std::to_string(value);
        return *this;
    }
    JsonObject& flag(std::string_view name, bool value) {
        key(name);
        json_ += value ? "true" : "false";
        return *this;
    }
    JsonObject& object(std::string_view name, const JsonObject& value) {
        key(name);
        json_ += value.json();
        return *this;
    }

    std::string json() const { return json_ + '}'; }

private:
    void key(std::string_view name) {
        if (json_.size() > 1) json_ += ',';
        quoted(name);
        json_ += ':';
    }

    // UTF-8 passes as it is; the quote, the backslash and the control characters are escaped, so
    // whatever a user typed comes back as typed.
    void quoted(std::string_view value) {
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

    std::string json_ = "{";
};

} // namespace korpometer::web
