#include "engine/json/record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/parse.h"
#include "engine/json/record_io.h"

namespace json = engine::json;

namespace {

struct Inner {
    int32_t id = 0;
    std::vector<int32_t> Data;
    static constexpr auto Members =
        json::Members(json::Member("id", &Inner::id), json::Member("Data", &Inner::Data));
};

struct Sample {
    int32_t I = 0;
    int64_t L = 0;
    uint32_t U = 0;
    float F = 0;
    double D = 0;
    bool B = false;
    std::string S;
    std::vector<std::string> Names;
    std::optional<std::vector<int32_t>> Opt;
    json::Nullable<int32_t> Tri;
    std::vector<Inner> Rows;
    std::map<std::string, int32_t> Counts;
    json::OrderedJson Any;
    static constexpr auto Members = json::Members()
                                        .Add("I", &Sample::I)
                                        .Add("L", &Sample::L)
                                        .Add("U", &Sample::U)
                                        .Add("F", &Sample::F)
                                        .Add("D", &Sample::D)
                                        .Add("B", &Sample::B)
                                        .Add("S", &Sample::S)
                                        .Add("Names", &Sample::Names)
                                        .Add("Opt", &Sample::Opt)
                                        .Add("Tri", &Sample::Tri)
                                        .Add("Rows", &Sample::Rows)
                                        .Add("Counts", &Sample::Counts)
                                        .Add("Any", &Sample::Any);
};

struct WithNulls {
    int32_t id = 0;
    std::string Name;
    std::string Icon;
    json::NullMask jsonNulls;
    static constexpr auto Members =
        json::Members(json::Member("id", &WithNulls::id), json::Member("Name", &WithNulls::Name),
                      json::Member("Icon", &WithNulls::Icon));
};

std::optional<Sample> ReadSample(const std::string& text, std::string* error = nullptr,
                                 json::ReadOptions o = {}) {
    json::ParseOptions po;
    po.log = false;
    return json::ReadText<Sample>(text, o, po, error);
}

}  // namespace

TEST(RecordRead, AcceptsAndRefusesByKind) {
    struct Case {
        const char* text;
        bool ok;
        const char* errorPath;  // expected path of the refusal
    };
    const Case cases[] = {
        {R"({"I": 5})", true, ""},
        {R"({"I": -2147483648})", true, ""},
        {R"({"I": 2147483647})", true, ""},
        {R"({"I": 2147483648})", false, "I"},
        {R"({"I": 4294967297})", false, "I"},  // would wrap to 1
        {R"({"I": 3.9})", false, "I"},
        {R"({"I": 1.0})", false, "I"},
        {R"({"I": 1e3})", false, "I"},
        {R"({"I": "5"})", false, "I"},
        {R"({"I": true})", false, "I"},
        {R"({"I": null})", false, "I"},
        {R"({"U": -1})", false, "U"},
        {R"({"L": 9223372036854775807})", true, ""},
        {R"({"L": 9223372036854775808})", false, "L"},
        {R"({"F": 2})", true, ""},
        {R"({"F": 1e39})", false, "F"},
        {R"({"F": "1.5"})", false, "F"},
        {R"({"D": 1e300})", true, ""},
        {R"({"B": 1})", false, "B"},
        {R"({"S": 5})", false, "S"},
        {R"({"S": null})", false, "S"},
        {R"({"Names": ["a", 1]})", false, "Names[1]"},
        {R"({"Opt": [1, 2.5]})", false, "Opt[1]"},
        {R"({"Rows": [{"id": 1, "Data": [1]}, {"id": 2, "Data": [1, "x"]}]})", false, "Rows[1].Data[1]"},
        {R"({"Rows": [{"id": 1.5}]})", false, "Rows[0].id"},
        {R"({"Counts": {"a": 1, "b": false}})", false, "Counts.b"},
        {R"({"Unknown": {"deep": [1, 2]}})", true, ""},
        {R"([1, 2])", false, ""},
        {R"("text")", false, ""},
    };
    for (const auto& c : cases) {
        std::string error;
        auto r = ReadSample(c.text, &error);
        EXPECT_EQ(r.has_value(), c.ok) << c.text << " -> " << error;
        if (!c.ok && *c.errorPath) {
            EXPECT_EQ(error.rfind(std::string(c.errorPath) + ": ", 0), 0u) << error;
        }
    }
}

TEST(RecordRead, ReadsValuesAndKeepsDefaultsForAbsentMembers) {
    auto r =
        ReadSample(R"({"I": -7, "L": 9007199254740993, "U": 4294967295, "F": 0.25, "B": true, "S": "中文",
        "Names": [], "Opt": [3, 4], "Rows": [{"id": 2, "Data": [5, 6]}], "Counts": {"x": 9}, "Any": {"k": [1]}})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->I, -7);
    EXPECT_EQ(r->L, 9007199254740993LL);  // not rounded through a double
    EXPECT_EQ(r->U, 4294967295u);
    EXPECT_FLOAT_EQ(r->F, 0.25f);
    EXPECT_EQ(r->D, 0.0);
    EXPECT_TRUE(r->B);
    EXPECT_EQ(r->S, "中文");
    EXPECT_TRUE(r->Names.empty());
    ASSERT_TRUE(r->Opt);
    EXPECT_EQ(*r->Opt, (std::vector<int32_t>{3, 4}));
    EXPECT_TRUE(r->Tri.IsAbsent());
    ASSERT_EQ(r->Rows.size(), 1u);
    EXPECT_EQ(r->Rows[0].Data, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(r->Counts.at("x"), 9);
    EXPECT_EQ(r->Any["k"][0], 1);
}

TEST(RecordRead, OptionalAndNullableTellAbsentNullAndValueApart) {
    auto absent = ReadSample("{}");
    auto null = ReadSample(R"({"Opt": null, "Tri": null})");
    auto empty = ReadSample(R"({"Opt": [], "Tri": 4})");
    ASSERT_TRUE(absent && null && empty);
    EXPECT_FALSE(absent->Opt);
    EXPECT_TRUE(absent->Tri.IsAbsent());
    EXPECT_FALSE(null->Opt);
    EXPECT_TRUE(null->Tri.IsNull());
    ASSERT_TRUE(empty->Opt);
    EXPECT_TRUE(empty->Opt->empty());
    ASSERT_TRUE(empty->Tri.HasValue());
    EXPECT_EQ(*empty->Tri, 4);
}

TEST(RecordRead, StrictModeRejectsUnknownMembersAndNullOptionRelaxes) {
    json::ReadOptions strict;
    strict.rejectUnknown = true;
    std::string error;
    EXPECT_FALSE(ReadSample(R"({"I": 1, "Foo": 2})", &error, strict));
    EXPECT_EQ(error, "Foo: unknown member");
    EXPECT_FALSE(ReadSample(R"({"Rows": [{"id": 1, "Bar": 0}]})", &error, strict));
    EXPECT_EQ(error, "Rows[0].Bar: unknown member");
}

TEST(RecordRead, NullListOptionEmptiesListsAndNothingElse) {
    json::ReadOptions lists;
    lists.nullListIsEmpty = true;
    std::string error;
    auto r = ReadSample(R"({"Names": null, "Rows": [{"id": 2, "Data": null}]})", &error, lists);
    ASSERT_TRUE(r) << error;
    EXPECT_TRUE(r->Names.empty());
    ASSERT_EQ(r->Rows.size(), 1u);
    EXPECT_TRUE(r->Rows[0].Data.empty());
    // Without the option a null list is as wrong as any other null.
    EXPECT_FALSE(ReadSample(R"({"Names": null})", &error));
    EXPECT_EQ(error, "Names: null is not allowed here");

    // A null number, string, bool, map, record or list element never passes for a zero value.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"I": null})", "I"},
        {R"({"L": null})", "L"},
        {R"({"F": null})", "F"},
        {R"({"B": null})", "B"},
        {R"({"S": null})", "S"},
        {R"({"Counts": null})", "Counts"},
        {R"({"Rows": [null]})", "Rows[0]"},
        {R"({"Rows": [{"id": null}]})", "Rows[0].id"},
        {R"({"Names": [null]})", "Names[0]"},
    };
    for (const auto& [text, path] : refused) {
        EXPECT_FALSE(ReadSample(text, &error, lists)) << text;
        EXPECT_EQ(error.substr(0, error.find(':')), path) << text;
    }
}

TEST(RecordRead, NullMaskKeepsNullStringsApartFromEmpty) {
    auto parsed = json::Parse(R"({"id": 1, "Name": null, "Icon": ""})");
    ASSERT_TRUE(parsed);
    WithNulls w;
    ASSERT_TRUE(json::Read(*parsed, w));
    EXPECT_TRUE(json::IsNull(w, &WithNulls::Name));
    EXPECT_FALSE(json::IsNull(w, &WithNulls::Icon));
    EXPECT_EQ(w.Name, "");
    EXPECT_EQ(json::Write(w).dump(), R"({"id":1,"Name":null,"Icon":""})");
    // A null number stays an error even with a mask.
    WithNulls bad;
    EXPECT_FALSE(json::Read(json::Json::parse(R"({"id": null})"), bad));
}

TEST(RecordWrite, KeepsDeclarationOrderAndRoundTrips) {
    Sample s;
    s.I = 3;
    s.L = -5000000000LL;
    s.F = 0.1f;
    s.S = "a\"b";
    s.Opt = std::vector<int32_t>{1};
    s.Tri = json::Nullable<int32_t>::MakeNull();
    s.Rows = {Inner{7, {1, 2}}};
    json::OrderedJson out = json::Write(s);
    std::vector<std::string> keys;
    for (auto it = out.begin(); it != out.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"I", "L", "U", "F", "D", "B", "S", "Names", "Opt", "Tri",
                                              "Rows", "Counts", "Any"}));
    EXPECT_EQ(out["F"].dump(), "0.1");
    EXPECT_TRUE(out["Tri"].is_null());

    auto back = json::ReadAs<Sample>(out);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->L, s.L);
    EXPECT_EQ(back->F, s.F);
    EXPECT_EQ(back->S, s.S);
    EXPECT_EQ(back->Rows[0].Data, s.Rows[0].Data);
    EXPECT_TRUE(back->Tri.IsNull());

    Sample absent;  // an absent Nullable is left out
    EXPECT_FALSE(json::Write(absent).contains("Tri"));
}

TEST(JsonParse, CapsDepthSkipsBomAndLogsRawText) {
    engine::Log::StartCapture();
    engine::Log::Clear();
    std::string deep(100, '[');
    deep += std::string(100, ']');
    EXPECT_FALSE(json::Parse(deep));
    EXPECT_TRUE(engine::Log::Contains("nested deeper than 64"));

    std::string within = std::string(64, '[') + std::string(64, ']');
    EXPECT_TRUE(json::Parse(within));
    // Brackets inside strings do not count.
    EXPECT_TRUE(json::Parse("[\"" + std::string(200, '[') + "\\\"\"]"));

    EXPECT_TRUE(json::Parse("\xEF\xBB\xBF[1]"));

    engine::Log::Clear();
    std::string broken = "{\"a\": [1, 2" + std::string(1000, ' ') + "TAIL";
    EXPECT_FALSE(json::Parse(broken));
    ASSERT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), 1u);
    const std::string& line = engine::Log::Entries().back().text;
    EXPECT_NE(line.find("{\"a\": [1, 2"), std::string::npos);
    EXPECT_EQ(line.find("TAIL"), std::string::npos);  // cut, not re-dumped in full
    EXPECT_TRUE(json::Parse("").has_value() == false);
    EXPECT_FALSE(json::Parse("[1] [2]"));
    engine::Log::StopCapture();
}

TEST(JsonParse, CutForLogKeepsUtf8Whole) {
    std::string text = "中文字符";  // 3 bytes each
    EXPECT_EQ(json::CutForLog(text, 4), "中...");
    EXPECT_EQ(json::CutForLog(text, 100), text);
}
