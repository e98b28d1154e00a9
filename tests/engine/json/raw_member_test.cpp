#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/parse.h"

namespace {

TEST(RawMemberText, GivesTheTopLevelValueAsWritten) {
    struct Case {
        const char* text;
        std::optional<std::string_view> raw;
    };
    const Case cases[] = {
        {R"({"Token":123456789012345678901234})", "123456789012345678901234"},
        {R"( { "a" : [1, {"Token": 2}] , "Token" : -0.50e+1 } )", "-0.50e+1"},
        {R"({"Token":"a\"b}","x":1})", R"("a\"b}")"},
        {R"({"Token":{"k":["}"]}})", R"({"k":["}"]})"},
        {R"({"Tok\u0065n":7})", "7"},
        {R"({"Token":1,"Token":2})", "2"},
        {"\xEF\xBB\xBF{\"Token\":true}", "true"},
        // Only a top-level member counts; anything not one valid object has none.
        {R"({"a":{"Token":1}})", std::nullopt},
        {R"({"Tokens":1,"token":2})", std::nullopt},
        {R"(["Token",1])", std::nullopt},
        {R"({"Token":1} {"Token":2})", std::nullopt},
        {R"({"Token":1)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::json::RawMemberText(c.text, "Token"), c.raw) << c.text;
}

}  // namespace
