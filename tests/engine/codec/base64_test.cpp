/*
 * Checks the Base64 and SHA-256 helpers against published vectors, and that the Base64 decoder is
 * strict about length, alphabet, padding and unused bits.
 */
#include "engine/codec/base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64, MatchesTheStandardVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, coded] : vectors) {
        EXPECT_EQ(engine::Base64Encode(plain), coded);
        EXPECT_EQ(engine::Base64Decode(coded), plain);
    }
    // Covers each byte value, zero and those above 127 included; 256 bytes leave one over after
    // groups of three, so the padded ending is exercised too.
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(char(i));
    EXPECT_EQ(engine::Base64Decode(engine::Base64Encode(all)), all);
}

TEST(Base64, RejectsMalformedText) {
    // "Zh==" has valid letters and padding, but 'h' is 33 (100001) and its low four bits must be
    // zero when only one byte is coded; 'g' (100000) passes.
    for (const char* bad :
         {"Zg", "Zg=", "Z===", "Zm9v!", "Zm 9v", "Zg==Zg==", "=Zg=", "Zh==", "Zm9=", "Zm8=\n"})
        EXPECT_FALSE(engine::Base64Decode(bad)) << bad;
}

}  // namespace

#include "engine/codec/sha256.h"

namespace {
TEST(Sha256, MatchesTheStandardVectors) {
    EXPECT_EQ(engine::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
}  // namespace
