/*
 * Checks the helpers that read list columns, both comma-separated text and integer arrays. A
 * malformed list or missing element gives nullopt, and a content error is logged only when the
 * caller passes a name for the place.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "tables/Columns.h"

using testing_support::EngineTest;

TEST(ColumnsTest, CommaListsAreParsedStrictly) {
    struct Case {
        const char* text;
        std::optional<std::vector<int32_t>> expected;
    };
    // Empty text is a valid empty list, while an empty element, a space, a plus sign or a value
    // past the int32 range rejects the whole text.
    const Case cases[] = {
        {"", std::vector<int32_t>{}},
        {"5", std::vector<int32_t>{5}},
        {"12,-3,40", std::vector<int32_t>{12, -3, 40}},
        {"-2147483648,2147483647", std::vector<int32_t>{INT32_MIN, INT32_MAX}},
        {"2147483648", std::nullopt},
        {"1,,2", std::nullopt},
        {"1,", std::nullopt},
        {",1", std::nullopt},
        {"1, 2", std::nullopt},
        {" 1", std::nullopt},
        {"+1", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"a", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DB::ParseIntList(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(DB::IntListAt("4,5,6", 2), 6);
    EXPECT_EQ(DB::IntListAt("4,5,6", 3), std::nullopt);
    // Element 0 is a good number, yet the result is nullopt because the whole list has to parse
    // first.
    EXPECT_EQ(DB::IntListAt("4,x", 0), std::nullopt);
}

// Uses the engine fixture because these cases read the log.
class ColumnsLogTest : public EngineTest {};

TEST_F(ColumnsLogTest, CheckedAccessMissesAreNamedContentErrors) {
    DB::IntArray absent;
    DB::IntArray odd = std::vector<int32_t>{1, 10, 2};
    EXPECT_EQ(DB::At(odd, 1), 10);
    EXPECT_EQ(DB::At(odd, 3), std::nullopt);
    EXPECT_EQ(DB::At(absent, 0), std::nullopt);
    EXPECT_EQ(DB::AtOr(absent, 0, -1), -1);
    EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), 0u);  // silent without a name

    EXPECT_EQ(DB::At(odd, 5, "DungeonsConfigData 1 LevelBox1"), std::nullopt);
    EXPECT_TRUE(
        engine::Log::Contains("Content error: DungeonsConfigData 1 LevelBox1 has no element 5 (it has 3)"));

    // The odd list 1, 10, 2 yields the pair (1, 10); the leftover 2 is dropped and reported.
    EXPECT_EQ(DB::Pairs(odd, "LevelData 2 LevelUpReward"), (std::vector<DB::IdCount>{{1, 10}}));
    EXPECT_TRUE(engine::Log::Contains("pair list of odd length 3"));
    EXPECT_TRUE(DB::Pairs(absent).empty());
    EXPECT_TRUE(DB::Items(absent).empty());

    EXPECT_EQ(DB::IntListAt("1,2", 4, "EffectData 5 Parm"), std::nullopt);
    EXPECT_TRUE(engine::Log::Contains("EffectData 5 Parm has no element 4"));
}
