/*
 * Exercises ZipHelper from end to end: encryption with optional gzip, the plain gzip and text
 * forms, key configuration, and password-protected zip archives. Data mostly goes out and back
 * through a pair of calls and is compared with the input, while bad input has to come back as an
 * empty result or false. The key is state shared by all ZipHelper calls, so the test that changes
 * it puts the fixture's key back. The archive tests watch progress through two recording
 * callbacks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "archive_fixture.h"
#include "engine/codec/gzip.h"
#include "engine/core/log.h"

namespace {
using archive_test::AssetsTest;
namespace fs = std::filesystem;

std::string Noise(size_t n) {
    // Seeding from the size makes equal sizes give equal bytes, so a test can call Noise(3000)
    // again to get the expected content instead of keeping a copy.
    std::mt19937 rng(static_cast<uint32_t>(n) + 11);
    std::string s(n, '\0');
    for (auto& c : s) c = char(rng());
    return s;
}

class ZipHelperTest : public AssetsTest {};

TEST_F(ZipHelperTest, RoundTripsEverySizeWithAndWithoutCompression) {
    // The sizes sit around the 8-byte cipher block. Padding is added even to whole blocks, so
    // without compression 7 bytes become 8, while 8 and 9 both become 16.
    for (size_t n : {0, 1, 7, 8, 9, 2048, 100000}) {
        for (bool compress : {false, true}) {
            const std::string data = Noise(n);
            auto enc = ZipHelper::EncryptData(data, compress);
            ASSERT_TRUE(enc) << n;
            EXPECT_EQ(enc->size() % 8, 0u);
            auto dec = ZipHelper::DecryptData(*enc, compress);
            ASSERT_TRUE(dec) << n << " " << compress;
            EXPECT_EQ(*dec, data);
            EXPECT_TRUE(ZipHelper::IsDataEncrypt(*enc));
        }
    }
    // Empty input still yields one block, made of padding alone.
    auto empty = ZipHelper::EncryptData("", false);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 8u);
}

TEST_F(ZipHelperTest, ReportsBadInputAsFailure) {
    const std::string good = *ZipHelper::EncryptData("some text to keep", false);
    const std::string notGzip = *ZipHelper::EncryptData("plain, not gzip", false);
    // The gzip data is cut before it is encrypted, so decryption and padding succeed and only the
    // decompression can fail. The notGzip case works the same way.
    const std::string truncatedGzip =
        *ZipHelper::EncryptData(engine::GzipCompress(Noise(5000))->substr(0, 100), false);
    std::string badPadding = good;
    badPadding[badPadding.size() - 1] ^= 0x40;  // the last block no longer ends in valid padding
    struct Case {
        const char* what;
        std::string data;
        bool decompress;
    } cases[] = {
        {"empty", "", false},
        {"length 7", good.substr(0, 7), false},
        {"length 9", good + "x", false},
        {"bad padding", badPadding, false},
        {"not gzip", notGzip, true},
        {"truncated gzip", truncatedGzip, true},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ZipHelper::DecryptData(c.data, c.decompress)) << c.what;
        // The two gzip cases are properly encrypted, so IsDataEncrypt is asked only about data
        // whose encryption itself is broken.
        if (!c.decompress) {
            EXPECT_FALSE(ZipHelper::IsDataEncrypt(c.data)) << c.what;
        }
    }
}

TEST_F(ZipHelperTest, TextAndGzipForms) {
    const std::string big = Noise(10000);
    auto packed = ZipHelper::ZipByte(big);
    ASSERT_TRUE(packed);
    EXPECT_EQ(ZipHelper::UnzipByte(*packed), big);  // longer than one 2048-byte step
    auto text = ZipHelper::ZipString("abc");
    ASSERT_TRUE(text);
    EXPECT_EQ(ZipHelper::UnzipString(*text), "abc");
    // Neither the space nor the '!' belongs to the base64 alphabet, so this fails before any gzip
    // data is read.
    EXPECT_FALSE(ZipHelper::UnzipString("not base64!"));
    EXPECT_FALSE(ZipHelper::UnzipByte("not gzip"));
}

TEST_F(ZipHelperTest, KeyComesFromConfigurationAndIsNeverLogged) {
    // Starts from an empty log, so the scan at the end covers just the messages of this test.
    engine::Log::Clear();
    EXPECT_FALSE(ZipHelper::Configure("short", "r4Tb9LwE"));
    // A refused key leaves ZipHelper unconfigured rather than on the key the fixture gave it, and
    // both directions then fail.
    EXPECT_FALSE(ZipHelper::IsConfigured());
    EXPECT_FALSE(ZipHelper::EncryptData("x", false));
    EXPECT_FALSE(ZipHelper::DecryptData(std::string(8, 'x'), false));
    // This key has the full eight bytes, so its last character is the reason for the refusal, not
    // its length.
    EXPECT_FALSE(ZipHelper::Configure("Kx7pQ2m\x01", "r4Tb9LwE"));  // not printable ASCII
    ASSERT_TRUE(ZipHelper::Configure("AnotherK", "AnotherI"));
    auto a = ZipHelper::EncryptData("same", false);
    ASSERT_TRUE(ZipHelper::Configure(archive_test::kKey, archive_test::kIV));
    EXPECT_NE(a, ZipHelper::EncryptData("same", false));
    // A wrong key usually breaks the padding, but can by chance leave a valid one. The check
    // therefore accepts either a failure or different text, and rules out only the original.
    EXPECT_FALSE(ZipHelper::DecryptData(*a, false) == std::optional<std::string>("same"));
    for (const auto& e : engine::Log::Entries()) {
        EXPECT_EQ(e.text.find("short"), std::string::npos);
        EXPECT_EQ(e.text.find("AnotherK"), std::string::npos);
        EXPECT_EQ(e.text.find(archive_test::kKey), std::string::npos);
    }
}

struct RecordingUnzip : ZipHelper::UnzipCallback {
    std::vector<std::string> post;
    // Stays -1 until OnFinished is called, then holds 0 for failure or 1 for success, so a missing
    // call differs from a reported failure.
    int finished = -1;
    bool OnPreUnzip(const engine::ZipEntryInfo& e) override {
        // Returning false makes the unzip leave this entry out.
        return e.name.find("skip") == std::string::npos;
    }
    void OnPostUnzip(const engine::ZipEntryInfo& e) override { post.push_back(e.name); }
    void OnFinished(bool r) override { finished = r; }
};
struct RecordingZip : ZipHelper::ZipCallback {
    std::vector<std::string> post;
    int finished = -1;
    void OnPostZip(const engine::ZipEntryInfo& e) override { post.push_back(e.name); }
    void OnFinished(bool r) override { finished = r; }
};

TEST_F(ZipHelperTest, ZipsFoldersAndFilesAndUnzipsThemBack) {
    testing_support::TempDir tmp;
    fs::create_directories(tmp.path() / "src" / "inner");
    engine::WriteFileAtomic(tmp.path() / "src" / "a.txt", "alpha");
    engine::WriteFileAtomic(tmp.path() / "src" / "inner" / "b.bin", Noise(3000));
    engine::WriteFileAtomic(tmp.path() / "src" / "inner" / "skip.txt", "s");
    engine::WriteFileAtomic(tmp.path() / "loose.txt", "loose");
    const std::string archive = (tmp.path() / "out.zip").string();
    RecordingZip zcb;
    // The source list mixes a folder and a single file. Entry names start at the last part of each
    // given path, so the temporary directory does not appear in them.
    ASSERT_TRUE(ZipHelper::Zip({(tmp.path() / "src").string(), (tmp.path() / "loose.txt").string()}, archive,
                               "pw", &zcb, 9));
    EXPECT_EQ(zcb.finished, 1);
    // A folder's own entry, with its trailing slash, is reported after its contents: src/inner/
    // follows its two files, and src/ comes after that.
    EXPECT_EQ(zcb.post, (std::vector<std::string>{"src/a.txt", "src/inner/b.bin", "src/inner/skip.txt",
                                                  "src/inner/", "src/", "loose.txt"}));

    // Runs the three ways to pass an archive: by path, as bytes in memory and as a stream. Each
    // gets its own folder, x0 to x2, so files from one pass cannot satisfy the checks of the next.
    for (int form = 0; form < 3; ++form) {
        const fs::path out = tmp.path() / ("x" + std::to_string(form));
        RecordingUnzip ucb;
        bool ok = false;
        if (form == 0) ok = ZipHelper::UnzipFile(archive, out.string(), "pw", &ucb);
        auto bytes = *engine::ReadFile(archive);
        if (form == 1)
            ok = ZipHelper::UnzipFile(std::vector<unsigned char>(bytes.begin(), bytes.end()), out.string(),
                                      "pw", &ucb);
        if (form == 2) {
            std::ifstream in(archive, std::ios::binary);
            ok = ZipHelper::UnzipFile(in, out.string(), "pw", &ucb);
        }
        ASSERT_TRUE(ok) << form;
        EXPECT_EQ(ucb.finished, 1);
        EXPECT_EQ(engine::ReadFile(out / "src" / "a.txt"), "alpha");
        EXPECT_EQ(engine::ReadFile(out / "src" / "inner" / "b.bin"), Noise(3000));
        EXPECT_EQ(engine::ReadFile(out / "loose.txt"), "loose");
        // The zip callback listed this file, so it is in the archive, and its absence here comes
        // from OnPreUnzip.
        EXPECT_FALSE(fs::exists(out / "src" / "inner" / "skip.txt"));
    }
    RecordingUnzip wrong;
    // A wrong password has to reach the caller three ways: the false result, OnFinished(false) and
    // an error in the log. The right password must not appear in that log.
    EXPECT_FALSE(ZipHelper::UnzipFile(archive, (tmp.path() / "w").string(), "nope", &wrong));
    EXPECT_EQ(wrong.finished, 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "[UnzipFile]: "));
    EXPECT_FALSE(engine::Log::Contains("pw"));
}

TEST_F(ZipHelperTest, AFailedZipLeavesNoArchive) {
    testing_support::TempDir tmp;
    engine::WriteFileAtomic(tmp.path() / "a.txt", "alpha");
    const std::string archive = (tmp.path() / "out.zip").string();
    RecordingZip zcb;
    // The first source is valid and the second does not exist, so the call fails even though one
    // file could be packed, and no archive may remain at the target path.
    EXPECT_FALSE(ZipHelper::Zip({(tmp.path() / "a.txt").string(), (tmp.path() / "missing").string()}, archive,
                                "", &zcb, 6));
    EXPECT_EQ(zcb.finished, 0);
    EXPECT_FALSE(fs::exists(archive));
    RecordingUnzip ucb;
    // An empty archive path also ends in OnFinished(false), so a caller waiting on the callback is
    // told of the failure.
    EXPECT_FALSE(ZipHelper::UnzipFile("", (tmp.path() / "o").string(), "", &ucb));
    EXPECT_EQ(ucb.finished, 0);
}

}  // namespace
