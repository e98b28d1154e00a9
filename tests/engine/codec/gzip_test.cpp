/*
 * Tests gzip compression and decompression in memory, from round trips at several levels to
 * damaged input. Decompression yields a result only if each member is complete and agrees with its
 * trailer, and the output stays within the cap. An empty result is a success and has to be told
 * apart from a failure, so the tests check for presence before content.
 */
#include "engine/codec/gzip.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Random bytes hardly compress, while Text repeats itself and shrinks well, so together they take
// the compressor through both extremes. The fixed seed makes each run use the same data.
std::string Noise(size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(rng());
    return s;
}

std::string Text(size_t n) {
    std::string s;
    while (s.size() < n) s += "{\"Id\":1001,\"Name\":\"ball\",\"Rate\":10000},";
    s.resize(n);
    return s;
}

TEST(Gzip, RoundTripsEverySizeAndLevel) {
    for (size_t n : {0, 1, 7, 8, 9, 2048, 2049, 100000}) {
        for (int level : {-1, 0, 1, 9}) {
            for (const std::string& data : {Noise(n, uint32_t(n)), Text(n)}) {
                auto packed = engine::GzipCompress(data, level);
                ASSERT_TRUE(packed) << n;
                // The cast is needed where char is signed: 0x8b would otherwise read as a negative
                // number and never match.
                EXPECT_EQ(uint8_t((*packed)[0]), 0x1f);
                EXPECT_EQ(uint8_t((*packed)[1]), 0x8b);
                auto back = engine::GzipDecompress(*packed);
                ASSERT_TRUE(back) << n << " level " << level;
                EXPECT_EQ(*back, data);
            }
        }
    }
}

TEST(Gzip, EmptyContentIsAResultNotAFailure) {
    auto packed = engine::GzipCompress("");
    ASSERT_TRUE(packed);
    auto back = engine::GzipDecompress(*packed);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->empty());
}

TEST(Gzip, ReadsConcatenatedMembers) {
    auto a = engine::GzipCompress(Text(3000));
    // An empty member in the middle must not be taken for the end of the input; the third member's
    // bytes still have to follow the first's.
    auto b = engine::GzipCompress("");
    auto c = engine::GzipCompress(Noise(5000, 7));
    auto back = engine::GzipDecompress(*a + *b + *c);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Text(3000) + Noise(5000, 7));
}

TEST(Gzip, RejectsDamagedStreams) {
    const std::string good = *engine::GzipCompress(Text(5000));
    std::string crc = good;
    // The last 8 bytes are the CRC32 and then the length, both little-endian, so size - 8 is the
    // lowest CRC byte and size - 1 the highest length byte.
    crc[crc.size() - 8] ^= 0x01;  // CRC32 in the trailer
    std::string length = good;
    length[length.size() - 1] ^= 0x01;  // ISIZE in the trailer
    std::string body = good;
    // Byte 20 lies past the 10-byte fixed header, so the compressed data is hit rather than the
    // header.
    body[20] ^= 0x55;
    std::string magic = good;
    magic[0] = 'x';
    struct Case {
        const char* what;
        std::string data;
    } cases[] = {
        {"empty", ""},
        {"plain text", "this is not gzip at all, not even close"},
        {"header only", good.substr(0, 10)},
        {"truncated body", good.substr(0, good.size() / 2)},
        {"missing trailer byte", good.substr(0, good.size() - 1)},
        {"crc mismatch", crc},
        {"length mismatch", length},
        {"damaged body", body},
        {"bad magic", magic},
        {"trailing garbage", good + "garbage!garbage!garbage!"},
        {"second member truncated", good + good.substr(0, 15)},
    };
    for (const auto& c : cases) EXPECT_FALSE(engine::GzipDecompress(c.data)) << c.what;
}

TEST(Gzip, StopsAtTheOutputCap) {
    // A megabyte of one letter packs very small, so the cap has to be measured on the output, not
    // on the input: 1000 bytes is too little, 2 MiB is enough.
    auto packed = engine::GzipCompress(std::string(1 << 20, 'a'));
    ASSERT_TRUE(packed);
    EXPECT_FALSE(engine::GzipDecompress(*packed, 1000));
    EXPECT_TRUE(engine::GzipDecompress(*packed, 2 << 20));
}

TEST(Gzip, RejectsAnOutOfRangeLevel) {
    EXPECT_FALSE(engine::GzipCompress("abc", 10));
    EXPECT_FALSE(engine::GzipCompress("abc", -2));
}

}  // namespace
