#include "foundation/Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The battle report's time limit: a number of seconds above 0, 60 when the file leaves it out.
TEST(Settings, BattleOverTimeout) {
    const std::string base = R"({"AssetKey":"Kx7pQ2mZ","AssetIV":"r4Tb9LwE")";
    struct Case {
        const char* member;              // appended to the file's object, empty for none
        std::optional<double> expected;  // nothing: the file is refused
    };
    const Case cases[] = {
        {"", 60.0},
        {R"(,"BattleOverTimeout":90)", 90.0},
        {R"(,"BattleOverTimeout":2.5)", 2.5},
        {R"(,"BattleOverTimeout":0)", std::nullopt},
        {R"(,"BattleOverTimeout":-5)", std::nullopt},
        {R"(,"BattleOverTimeout":"60")", std::nullopt},
        {R"(,"BattleOverTimeout":null)", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        auto settings = game::Settings::Parse(base + c.member + "}", "test");
        ASSERT_EQ(settings.has_value(), c.expected.has_value());
        if (settings) {
            EXPECT_EQ(settings->battleOverTimeout, *c.expected);
        }
    }
}

}  // namespace
