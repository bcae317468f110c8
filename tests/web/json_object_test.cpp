// SPDX-License-Identifier: GPL-3.0-or-later
// The web binding's answers: JSON that JSON.parse reads back as the fields were written, whatever
// a user typed into a box, written alike at run time and by the compiler.
#include "json_object.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

namespace korpometer::web {
namespace {

template <typename Json> std::string Written(const Json& json) { return std::string(std::string_view(json.json())); }

// Each check with both writers, the run time's and the compiler's, handed an empty answer.
template <typename Check> void WithEachWriter(Check check) {
    {
        SCOPED_TRACE("at run time");
        check(JsonObject());
    }
    {
        SCOPED_TRACE("by the compiler");
        check(ConstantJson());
    }
}

TEST(JsonObject, WritesEachFieldByName) {
    WithEachWriter([](auto json) {
        using Json = decltype(json);
        EXPECT_EQ(Written(json), "{}");
        EXPECT_EQ(Written(Json().text("heightText", "141").number("height", 141).number("looksPressed", -1).flag("announce", false)),
                  R"({"heightText":"141","height":141,"looksPressed":-1,"announce":false})");
        EXPECT_EQ(Written(Json().flag("goesNoFurther", true).object("spinner", Json().number("height", 200)).object("none", Json())),
                  R"({"goesNoFurther":true,"spinner":{"height":200},"none":{}})");
    });
}

TEST(JsonObject, WritesEveryWholeNumber) {
    struct Row {
        int number;
        std::string_view json;
    };
    constexpr Row rows[] = {{0, "0"}, {7, "7"}, {-7, "-7"}, {10, "10"}, {-100, "-100"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    WithEachWriter([&](auto json) {
        for (const auto& [number, written] : rows) EXPECT_EQ(Written(decltype(json)().number("n", number)), "{\"n\":" + std::string(written) + "}");
    });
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
    WithEachWriter([&](auto json) {
        for (const auto& [typed, written] : rows)
            EXPECT_EQ(Written(decltype(json)().text("t", typed)), "{\"t\":" + std::string(written) + "}") << typed;
    });
}

// The constant answers are the compiler's: one that outgrows its room fails to build (a throw
// in a constant expression), and at run time it is refused, never cut short.
TEST(ConstantJson, IsWrittenByTheCompiler) {
    static constexpr auto written = ConstantJson().number("inset", 3).object("Arrow", ConstantJson().number("Up", 1)).json();
    static_assert(std::string_view(written) == R"({"inset":3,"Arrow":{"Up":1}})");
    EXPECT_STREQ(written.c_str(), R"({"inset":3,"Arrow":{"Up":1}})");
}

TEST(ConstantJson, RefusesAnAnswerLongerThanItsRoom) {
    BasicJsonObject<FixedText<8>> json;
    json.number("n", 1);
    EXPECT_THROW(json.text("t", "no room"), std::length_error);
}

} // namespace
} // namespace korpometer::web
