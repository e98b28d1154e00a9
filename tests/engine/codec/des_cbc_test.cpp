/*
 * Tests DES in CBC mode with block padding: a published example, round trips over many sizes, and
 * refusals of malformed input. Encrypt adds 1 to 8 padding bytes, so ciphertext is a whole number
 * of 8-byte blocks and longer than the plaintext. Decrypt checks and strips that padding and
 * reports failure apart from an empty result.
 */
#include "engine/codec/des_cbc.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::string Hex(std::string_view s) {
    static const char* d = "0123456789abcdef";
    std::string out;
    // The unsigned type matters: a negative char shifted right would index before the start of the
    // digit table.
    for (unsigned char c : s) {
        out.push_back(d[c >> 4]);
        out.push_back(d[c & 15]);
    }
    return out;
}
// Takes two digits at a time; a lone last digit would be ignored, so callers pass an even count.
std::string Unhex(std::string_view h) {
    std::string out;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        out.push_back(char(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
    return out;
}

// Key and IV are each exactly 8 bytes, the size Create requires.
const std::string kKey = "Kx7pQ2mZ";
const std::string kIV = "r4Tb9LwE";

TEST(DesCbc, MatchesTheStandardCbcExample) {
    // The CBC example of FIPS 81: key 0123456789abcdef, IV 1234567890abcdef.
    auto des = engine::DesCbc::Create(Unhex("0123456789abcdef"), Unhex("1234567890abcdef"));
    ASSERT_TRUE(des);
    std::string out = des->Encrypt("Now is the time for all ");
    ASSERT_EQ(out.size(), 32u);  // 24 bytes + one block of padding
    // Only the first 24 bytes are compared, as the published example has no padding block.
    EXPECT_EQ(Hex(out.substr(0, 24)), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    EXPECT_EQ(des->Decrypt(out), "Now is the time for all ");
}

TEST(DesCbc, RoundTripsEverySize) {
    auto des = engine::DesCbc::Create(kKey, kIV);
    ASSERT_TRUE(des);
    std::mt19937 rng(3);
    for (size_t n : {0, 1, 7, 8, 9, 15, 16, 2048, 100000}) {
        std::string plain(n, '\0');
        for (auto& c : plain) c = char(rng());
        std::string cipher = des->Encrypt(plain);
        // A full block gains a whole block of padding: 7 bytes give 8, while 8 bytes give 16.
        EXPECT_EQ(cipher.size(), (n / 8 + 1) * 8) << n;
        auto back = des->Decrypt(cipher);
        ASSERT_TRUE(back) << n;
        EXPECT_EQ(*back, plain);
    }
}

TEST(DesCbc, EncipheringNothingGivesOneBlockOfPadding) {
    auto cipher = engine::DesCbcEncrypt("", kKey, kIV);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 8u);
    auto des = engine::DesCbc::Create(kKey, kIV);
    auto back = des->Decrypt(*cipher);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->empty());
}

TEST(DesCbc, RejectsBadCiphertext) {
    auto des = engine::DesCbc::Create(kKey, kIV);
    ASSERT_TRUE(des);
    // Encipher raw blocks (with chosen trailing bytes) to forge every kind of bad padding.
    auto forge = [&](std::string lastBlock) {
        std::string c = des->Encrypt(lastBlock);  // lastBlock + a full padding block
        return c.substr(0, 8);                    // keep only the block we chose
    };
    // 15 bytes encipher to 16, so the cuts at 7, 9 and 15 bytes all miss a block boundary.
    std::string good = des->Encrypt("payload!payload");
    struct Case {
        const char* what;
        std::string data;
    } cases[] = {
        {"empty", ""},
        {"one byte", "x"},
        {"seven bytes", good.substr(0, 7)},
        {"nine bytes", good.substr(0, 9)},
        {"cut by one", good.substr(0, good.size() - 1)},
        {"pad byte zero", forge(std::string("abcdefg") + char(0))},
        {"pad byte nine", forge(std::string("abcdefg") + char(9))},
        {"pad bytes disagree", forge(std::string("abcde") + char(2) + char(3) + char(3))},
        {"pad 0xff", forge(std::string("abcdefg") + char(0xff))},
    };
    for (const auto& c : cases) EXPECT_FALSE(des->Decrypt(c.data)) << c.what;
}

TEST(DesCbc, RejectsBadKeys) {
    EXPECT_FALSE(engine::DesCbc::Create("short", kIV));
    EXPECT_FALSE(engine::DesCbc::Create(kKey, "toolongiv"));
    // This key has the right length, so it is refused for its value, not its size.
    EXPECT_FALSE(engine::DesCbc::Create(Unhex("0101010101010101"), kIV));  // a weak key
    EXPECT_FALSE(engine::DesCbcEncrypt("x", "", ""));
}

}  // namespace
