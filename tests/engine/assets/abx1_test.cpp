/*
 * Builds ABX1 containers by hand, byte for byte, and compares them with what WriteAbx1 produces
 * and ParseAbx1 accepts. The helpers nest: Container wraps the entries made by Entry, which uses
 * U16 and U32 for its length fields. Building the bytes apart from the writer pins the format
 * itself, so a matching change in writer and reader would still fail here.
 */
#include "engine/assets/abx1.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using engine::AssetKind;

// Low byte first, whatever the byte order of the machine running the test.
std::string U16(uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; }
std::string U32(uint32_t v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}
// Entry(1, "a", "xyz") is 11 bytes: 1 for the kind, 2 for the name length, 1 of name, 4 for the
// data length and 3 of data.
std::string Entry(uint8_t kind, std::string name, std::string data) {
    return std::string(1, char(kind)) + U16(uint16_t(name.size())) + name + U32(uint32_t(data.size())) + data;
}
std::string Container(uint32_t count, std::string body) { return "ABX1" + U32(count) + body; }

TEST(Abx1, WritesTheDocumentedLayoutAndReadsItBack) {
    std::vector<engine::Abx1Entry> in = {{AssetKind::Text, "ItemData", "[1,2]"},
                                         {AssetKind::Raw, "item", ""},
                                         {AssetKind::Audio, "item", std::string("\0\1\2", 3)}};
    auto bytes = engine::WriteAbx1(in);
    ASSERT_TRUE(bytes);
    // The writer stores names in lower case, so "ItemData" comes back as "itemdata".
    EXPECT_EQ(*bytes, Container(3, Entry(1, "itemdata", "[1,2]") + Entry(6, "item", "") +
                                       Entry(3, "item", std::string("\0\1\2", 3))));
    auto out = engine::ParseAbx1(*bytes);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), 3u);
    EXPECT_EQ((*out)[0].name, "itemdata");
    EXPECT_EQ((*out)[0].data, "[1,2]");
    EXPECT_EQ((*out)[2].kind, AssetKind::Audio);
    EXPECT_EQ((*out)[2].data.size(), 3u);

    // A count of zero with nothing after it is a valid container, not an error.
    auto empty = engine::ParseAbx1(Container(0, ""));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(Abx1, RejectsMalformedContainers) {
    const std::string one = Entry(1, "a", "xyz");
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"bad magic", "ABX2" + U32(0)},
        {"no count", "ABX1"},
        {"count beyond data", Container(2, one)},
        {"huge count", Container(0xFFFFFFFF, one)},
        {"trailing bytes", Container(1, one + "!")},
        {"truncated name", Container(1, std::string(1, 1) + U16(10) + "abc")},
        {"data length beyond end", Container(1, std::string(1, 1) + U16(1) + "a" + U32(100) + "xyz")},
        {"data length overflow", Container(1, std::string(1, 1) + U16(1) + "a" + U32(0xFFFFFFFF) + "xyz")},
        {"unknown kind", Container(1, Entry(7, "a", "x"))},
        {"kind zero", Container(1, Entry(0, "a", "x"))},
        {"empty name", Container(1, Entry(1, "", "x"))},
        {"upper-case name", Container(1, Entry(1, "Bag", "x"))},
        {"duplicate kind and name", Container(2, one + Entry(1, "a", "other"))},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by an earlier one cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(engine::ParseAbx1(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // The same name under two kinds is two assets.
    EXPECT_TRUE(engine::ParseAbx1(Container(2, one + Entry(6, "a", "x"))));
}

TEST(Abx1, WriterRefusesWhatTheReaderWould) {
    // The names differ only in case and collide once lowered.
    EXPECT_FALSE(engine::WriteAbx1({{AssetKind::Text, "Bag", "1"}, {AssetKind::Text, "bag", "2"}}));
    EXPECT_FALSE(engine::WriteAbx1({{AssetKind::Text, "", "1"}}));
    // 70000 does not fit the 16-bit name length, whose maximum is 65535.
    EXPECT_FALSE(engine::WriteAbx1({{AssetKind::Text, std::string(70000, 'a'), "1"}}));
    EXPECT_FALSE(engine::WriteAbx1({{AssetKind(9), "a", "1"}}));
}

}  // namespace
