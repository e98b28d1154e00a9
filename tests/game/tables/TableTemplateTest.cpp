/*
 * Exercises the table template itself: parsing and column checks, key lookup, lazy loading,
 * reloading and reset. A small table with one column of each form is fed directly through
 * LoadFromText, while ItemData and LanguageData go through the fixture's text source to test
 * loading on first use. The fixture counts source reads by name, which is how the tests tell a
 * cached table from one that is read again. Failures are observed through a false or null result
 * together with the captured log text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/engine_fixture.h"
#include "tables/Columns.h"
#include "tables/DBLoader.h"
#include "tables/ItemData.h"
#include "tables/LanguageData.h"
#include "tables/TableLoader.h"

namespace {

// One column of every form.
#define SNIPPET_COLUMNS(COLUMN)   \
    COLUMN(DB::Int, id)           \
    COLUMN(DB::Float, Speed)      \
    COLUMN(DB::Bool, Flag)        \
    COLUMN(DB::String, Name)      \
    COLUMN(DB::IntArray, Ids)     \
    COLUMN(DB::StringArray, Pics) \
    COLUMN(DB::LevelArray, Rows)

// Deriving from DB::Table with itself as the argument gives this type its own static Get, GetAll
// and LoadFromText. DB_ROW expands the column list into the row's members, so a new column form is
// added to the list above and not here.
struct SnippetData : DB::Table<SnippetData> {
    DB_ROW(SnippetData, SNIPPET_COLUMNS)
};

}  // namespace

// Expanded at global scope, which is why the unnamed namespace closes before this line and opens
// again after it.
DB_TABLE_LOADER(SnippetData)

namespace {

// Tests fill texts with the JSON a table should receive; a name without an entry acts as a missing
// asset. SnippetData tests mostly bypass this by passing their text to LoadFromText.
class TableTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        DB::DBLoader::SetTextSource([this](const std::string& name) -> std::optional<std::string> {
            // Counted before the lookup, so a request for a missing text counts as a read too.
            ++reads[name];
            auto it = texts.find(name);
            if (it == texts.end()) return std::nullopt;
            return it->second;
        });
    }
    std::map<std::string, std::string> texts;
    std::map<std::string, int> reads;
};

}  // namespace

TEST_F(TableTest, ColumnFormsAcceptOrRefuseEachSnippet) {
    struct Case {
        const char* text;
        bool ok;
        const char* logged;  // a fragment of the failure line
    };
    // The cases mark the limits of each form. 1e2 equals 100 but is refused as an integer because
    // of its notation, and 2147483648 is one above the largest 32-bit signed value. A float column
    // takes the whole number 3, yet a bool column refuses 0. The unknown member Foo is skipped,
    // nested value included, a leading UTF-8 byte order mark is accepted, and a trailing comma
    // makes the whole text unreadable.
    const Case cases[] = {
        {R"([{"id": 1, "Speed": 2.5, "Flag": true, "Name": "a", "Ids": [1, -2], "Pics": ["p"],
             "Rows": [{"id": 2, "Data": [0, 1], "MulitHp": 3}]}])",
         true, ""},
        {R"([{"id": 1.5}])", false, "row 0, column id: expected an integer"},
        {R"([{"id": 1e2}])", false, "column id"},
        {R"([{"id": 2147483648}])", false, "in range"},
        {R"([{"id": "5"}])", false, "got string \"5\""},
        {R"([{"id": null}])", false, "null is not allowed"},
        {R"([{"id": 1, "Speed": null}])", false, "column Speed"},
        {R"([{"id": 1, "Speed": 3}])", true, ""},
        {R"([{"id": 1, "Flag": 0}])", false, "column Flag"},
        {R"([{"id": 1, "Name": 7}])", false, "column Name"},
        {R"([{"id": 1}, {"id": 4, "Ids": [1, 2.5]}])", false, "row 1 (id 4), column Ids[1]"},
        {R"([{"id": 1, "Pics": [1]}])", false, "column Pics[0]"},
        {R"([{"id": 1, "Rows": [{"id": 1, "Data": ["x"]}]}])", false, "column Rows[0].Data[0]"},
        {R"([{"id": 1, "Foo": {"x": [1]}}])", true, ""},
        {R"({"id": 1})", false, "not a JSON array"},
        {R"([1])", false, "row 0: expected an object"},
        {R"([{"id": 1},])", false, "unreadable JSON"},
        {"\xEF\xBB\xBF[{\"id\": 3}]", true, ""},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a message left by an earlier failure cannot satisfy the check
        // for this one.
        engine::Log::Clear();
        EXPECT_EQ(SnippetData::LoadFromText(c.text), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Table SnippetData failed to load"));
            EXPECT_TRUE(engine::Log::Contains(c.logged))
                << c.text << "\n"
                << (engine::Log::Entries().empty() ? "" : engine::Log::Entries().back().text);
        }
    }
}

TEST_F(TableTest, AbsentNullAndEmptyStayApart) {
    // The four rows separate the states a column can have: left out, explicitly null, and present
    // but empty. The last row has no id at all and is stored under key 0.
    ASSERT_TRUE(SnippetData::LoadFromText(R"([
        {"id": 1},
        {"id": 2, "Ids": null, "Name": null, "Rows": null},
        {"id": 3, "Ids": [], "Name": "", "Pics": [], "Rows": []},
        {"Name": "no key"}])"));
    auto absent = SnippetData::Get(1);
    auto null = SnippetData::Get(2);
    auto empty = SnippetData::Get(3);
    auto noKey = SnippetData::Get(0);
    ASSERT_TRUE(absent && null && empty && noKey);
    EXPECT_FALSE(absent->Ids);
    EXPECT_FALSE(absent->Rows);
    EXPECT_EQ(absent->Name, "");
    // A string reads as empty in all three states, so IsNullColumn is the way to tell an explicit
    // null from an absent or empty one. Array columns show the difference directly: absent and
    // null give no array, while [] gives an array with no elements.
    EXPECT_FALSE(absent->IsNullColumn(&SnippetData::Name));
    EXPECT_FALSE(null->Ids);
    EXPECT_TRUE(null->IsNullColumn(&SnippetData::Name));
    ASSERT_TRUE(empty->Ids);
    EXPECT_TRUE(empty->Ids->empty());
    EXPECT_FALSE(empty->IsNullColumn(&SnippetData::Name));
    EXPECT_EQ(noKey->Name, "no key");
}

TEST_F(TableTest, StrictLoadRefusesUnknownColumns) {
    // The same unknown member Foo passes under the default options, as the case table above shows;
    // strict mode turns it into a failure that names the row and column.
    DB::LoadOptions strict;
    strict.strict = true;
    EXPECT_FALSE(SnippetData::LoadFromText(R"([{"id": 1, "Foo": 2}])", strict));
    EXPECT_TRUE(engine::Log::Contains("row 0 (id 1), column Foo: unknown member"));
    EXPECT_TRUE(SnippetData::LoadFromText(R"([{"id": 1}])", strict));
}

TEST_F(TableTest, DuplicateKeysKeepBothInListAndTheLaterInMap) {
    texts["ItemData"] = R"([{"id": 7, "Name": "first"}, {"id": 8}, {"id": 7, "Name": "second"}])";
    // Three rows with two distinct keys: the list keeps file order with both rows of key 7, and
    // the key lookup returns the one read last.
    auto all = DB::ItemData::GetAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Name, "first");
    EXPECT_EQ(all[2]->Name, "second");
    EXPECT_EQ(DB::ItemData::Get(7)->Name, "second");
}

TEST_F(TableTest, MissingRowLogsTheTablesTextWithTheKey) {
    texts["ItemData"] = R"([{"id": 1}])";
    texts["LanguageData"] = R"([{"id": "Tip", "CHS": "提示"}])";
    EXPECT_EQ(DB::ItemData::Get(123456), nullptr);
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Error,
                              " <配置错误>  无法从表 ItemData 中找到ID为: 123456  的数据，请策划检查！！！"));
    EXPECT_EQ(DB::ItemData::Get(-5), nullptr);
    EXPECT_TRUE(
        engine::Log::Contains(" <配置错误>  无法从表 ItemData 中找到ID为: -5  的数据，请策划检查！！！"));
    EXPECT_EQ(reads["ItemData"], 1);  // a miss does not reload

    EXPECT_EQ(DB::LanguageData::Get("NoSuchKey"), nullptr);
    EXPECT_TRUE(engine::Log::Contains(
        " <配置错误>  无法从表 LanguageData 中找到ID为: NoSuchKey  的数据，请策划检查！！！"));
    EXPECT_EQ(DB::LanguageText("Tip"), "提示");
    EXPECT_EQ(DB::LanguageText("Gone"), "");
}

TEST_F(TableTest, LanguageTextOfAnEmptyOrNullTextIsSilent) {
    texts["LanguageData"] = R"([{"id": "Empty", "CHS": ""}, {"id": "Null", "CHS": null}])";
    // The log is cleared so that the error count covers just these two lookups. Both keys exist,
    // so an empty result is no error here, unlike the missing key "Gone" in the test above.
    engine::Log::Clear();
    EXPECT_EQ(DB::LanguageText("Empty"), "");
    EXPECT_EQ(DB::LanguageText("Null"), "");
    EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), 0u);
}

TEST_F(TableTest, LoadsLazilyAndAnEmptyTableIsReadAgain) {
    texts["ItemData"] = R"([{"id": 1, "Name": "金币"}])";
    EXPECT_FALSE(DB::ItemData::IsLoaded());
    ASSERT_TRUE(DB::ItemData::Get(1));
    EXPECT_EQ(reads["ItemData"], 1);
    DB::ItemData::GetAll();
    EXPECT_EQ(reads["ItemData"], 1);

    texts["LanguageData"] = "[]";
    // A table with no rows does not count as loaded, so two GetAll calls cause two reads of the
    // source.
    EXPECT_TRUE(DB::LanguageData::GetAll().empty());
    EXPECT_TRUE(DB::LanguageData::GetAll().empty());
    EXPECT_EQ(reads["LanguageData"], 2);
}

TEST_F(TableTest, AReloadCommitsOnlyOnSuccessAndOldRowsStayValid) {
    ASSERT_TRUE(SnippetData::LoadFromText(R"([{"id": 1, "Name": "old"}, {"id": 2, "Name": "gone later"}])"));
    auto oldRow = SnippetData::Get(1);
    auto oldList = SnippetData::GetAll();

    // A broken text changes nothing.
    EXPECT_FALSE(SnippetData::LoadFromText(R"([{"id": 1, "Name": "new"}, {"id": "bad"}])"));
    // Compares the row handles and not their contents: the failed load left the very same row in
    // place.
    EXPECT_EQ(SnippetData::Get(1), oldRow);
    EXPECT_EQ(SnippetData::GetAll().size(), 2u);

    ASSERT_TRUE(SnippetData::LoadFromText(R"([{"id": 1, "Name": "new"}])"));
    EXPECT_EQ(SnippetData::Get(1)->Name, "new");
    EXPECT_EQ(SnippetData::GetAll().size(), 1u);
    EXPECT_EQ(SnippetData::Get(2), nullptr);  // list and map agree after a reload
    // What was handed out before is untouched.
    EXPECT_EQ(oldRow->Name, "old");
    ASSERT_EQ(oldList.size(), 2u);
    EXPECT_EQ(oldList[1]->Name, "gone later");
}

TEST_F(TableTest, ATableThatNeverLoadedYieldsNoRowAndNothingThrows) {
    EXPECT_EQ(DB::ItemData::Get(1), nullptr);  // no text asset
    EXPECT_TRUE(engine::Log::Contains("no text asset named \"ItemData\""));
    EXPECT_TRUE(DB::ItemData::GetAll().empty());

    // The exception is caught inside the load, so Get returns null and the exception's message
    // ends up in the log.
    DB::DBLoader::SetTextSource(
        [](const std::string&) -> std::optional<std::string> { throw std::runtime_error("bundle gone"); });
    EXPECT_EQ(DB::ItemData::Get(1), nullptr);
    EXPECT_TRUE(engine::Log::Contains("bundle gone"));
}

TEST_F(TableTest, TablesResetWithTheEngine) {
    ASSERT_TRUE(SnippetData::LoadFromText(R"([{"id": 1}])"));
    texts["ItemData"] = R"([{"id": 1}])";
    ASSERT_TRUE(DB::ItemData::Get(1));
    // A restart clears tables loaded from text as well as those loaded on demand, and drops the
    // text source. Code that goes on reading tables afterwards has to install a source again.
    RestartEngine();
    EXPECT_FALSE(SnippetData::IsLoaded());
    EXPECT_FALSE(DB::ItemData::IsLoaded());
    EXPECT_FALSE(DB::TableSource::IsSet());
}

TEST_F(TableTest, UnloadEmptiesTheTable) {
    ASSERT_TRUE(SnippetData::LoadFromText(R"([{"id": 1}])"));
    // The returned list holds its own row handles, so unloading the table does not shrink it.
    auto kept = SnippetData::GetAll();
    SnippetData::Unload();
    EXPECT_FALSE(SnippetData::IsLoaded());
    EXPECT_EQ(kept.size(), 1u);
}
