// SPDX-License-Identifier: GPL-3.0-or-later
// The web binding's answers: JSON that JSON.parse reads back as the fields were written, whatever
// a user typed into a box.
#include "json_object.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace korpometer::web {
namespace {

TEST(JsonObject, WritesEachFieldByName) {
    EXPECT_EQ(JsonObject().json(), "{}");
    EXPECT_EQ(JsonObject().text("heightText", "141").number("height", 141).number("looksPressed", -1).flag("announce", false).json(),
              R"({"heightText":"141","height":141,"looksPressed":-1,"announce":false})");
    EXPECT_EQ(JsonObject().flag("goesNoFurther", true).object("spinner", JsonObject().number("height", 200)).object("none", JsonObject()).json(),
              R"({"goesNoFurther":true,"spinner":{"height":200},"none":{}})");
}

TEST(JsonObject, KeepsATextAsTyped) {
    struct Row {
        std::string_view typed;
        std::string_view json;
    };
    constexpr Row rows[] = {
        {"Dein BMI beträgt: 22,9", R"("Dein BMI beträgt: 22,9")"},  // UTF-8 as it is
        {R"(1"7)", R"("1\"7")"},
        {R"(1\7)", R"("1\\7")"},
        {"1\n7\t", R"("1\u000a7\u0009")"},
        {std::string_view("\0\x1f\x7f", 3), "\"\\u0000\\u001f\x7f\""},  // DEL needs no escape
        {"/", R"("/")"},
    };
    for (const auto& [typed, json] : rows)
        EXPECT_EQ(JsonObject().text("t", typed).json(), "{\"t\":" + std::string(json) + "}") << typed;
}

} // namespace
} // namespace korpometer::web
