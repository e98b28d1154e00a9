/*
 * Tests writing, listing and extracting zip archives, in temporary folders that each test makes
 * for itself. MakeArchive goes through ZipWriter for well-formed input, while RawArchive calls
 * libzip directly to produce entries that the writer would refuse. Extraction takes the archive as
 * bytes plus an output folder and options for password, hooks and a size limit. On a bad entry the
 * tests look at the disk as well as the return value, since a refused archive must not leave its
 * files behind.
 */
#include "engine/codec/zip_archive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "support/engine_fixture.h"

namespace {
namespace fs = std::filesystem;
using testing_support::TempDir;

std::string Noise(size_t n) {
    std::mt19937 rng(static_cast<uint32_t>(n));
    std::string s(n, '\0');
    for (auto& c : s) c = char(rng());
    return s;
}

// Builds an archive with libzip directly, so tests can write what our writer refuses.
struct RawEntry {
    std::string name;
    std::string data;
    // When set, data holds the path the link points to instead of file content.
    bool link = false;
};
std::string RawArchive(const fs::path& dir, const std::vector<RawEntry>& entries, bool store = false) {
    fs::path p = dir / "raw.zip";
    int err = 0;
    zip_t* za = zip_open(p.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(za, nullptr);
    for (const auto& e : entries) {
        // The last argument 0 means libzip does not take ownership of the buffer, and it reads it
        // only in zip_close, so entries must stay alive and unchanged until then.
        zip_source_t* src = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
        zip_int64_t idx = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(idx, 0) << e.name;
        if (store) zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_STORE, 0);
        // The upper 16 bits of the attributes hold the Unix mode; octal 0120777 marks a symbolic
        // link with full permissions.
        if (e.link)
            zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
    }
    // The archive reaches the disk only here, so the close must come before the file is read back.
    EXPECT_EQ(zip_close(za), 0);
    return *engine::ReadFile(p);
}

std::string MakeArchive(const fs::path& dir, int level, const std::string& password,
                        const std::vector<std::pair<std::string, std::string>>& files) {
    fs::path p = dir / "made.zip";
    auto w = engine::ZipWriter::Create(p, level, password);
    EXPECT_TRUE(w);
    EXPECT_TRUE(w->AddDirectory("sub/"));
    for (const auto& [name, data] : files) EXPECT_TRUE(w->AddFile(name, data)) << name;
    // Nothing exists under the final name until Commit, so reading the file earlier would fail.
    EXPECT_TRUE(w->Commit());
    return *engine::ReadFile(p);
}

TEST(Zip, RoundTripsWithAndWithoutPasswordAtEveryLevel) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"a.txt", "hello"},
        {"empty.bin", ""},
        {"sub/big.bin", Noise(100000)},
        {"sub/deeper/text.json", std::string(5000, 'x')}};
    for (int level : {0, 1, 9}) {
        for (std::string password : {"", "s3cret"}) {
            // A new folder for each combination keeps files from an earlier pass from satisfying
            // the checks below.
            TempDir tmp;
            std::string archive = MakeArchive(tmp.path(), level, password, files);
            engine::ZipExtractOptions opt;
            opt.password = password;
            std::vector<std::string> seen;
            opt.onPost = [&](const engine::ZipEntryInfo& e) { seen.push_back(e.name); };
            std::string error;
            ASSERT_TRUE(engine::ZipExtract(archive, tmp.path() / "out", opt, &error)) << error;
            for (const auto& [name, data] : files)
                EXPECT_EQ(engine::ReadFile(tmp.path() / "out" / name), data);
            EXPECT_TRUE(fs::is_directory(tmp.path() / "out" / "sub"));
            // The post hook also runs for the "sub/" directory entry, so four files give five
            // calls.
            EXPECT_EQ(seen.size(), files.size() + 1);
        }
    }
}

TEST(Zip, PreHookSkipsEntries) {
    TempDir tmp;
    std::string archive = MakeArchive(tmp.path(), 6, "", {{"keep.txt", "1"}, {"skip.txt", "2"}});
    engine::ZipExtractOptions opt;
    // Returning false leaves out just this entry; the extraction as a whole still succeeds.
    opt.onPre = [](const engine::ZipEntryInfo& e) { return e.name != "skip.txt"; };
    ASSERT_TRUE(engine::ZipExtract(archive, tmp.path() / "out", opt));
    EXPECT_TRUE(fs::exists(tmp.path() / "out" / "keep.txt"));
    EXPECT_FALSE(fs::exists(tmp.path() / "out" / "skip.txt"));
}

TEST(Zip, PasswordMistakesFail) {
    TempDir tmp;
    std::string archive = MakeArchive(tmp.path(), 6, "right", {{"a.txt", Noise(3000)}});
    for (std::string password : {"wrong", ""}) {
        engine::ZipExtractOptions opt;
        opt.password = password;
        std::string error;
        // Each password gets its own output folder, so the two attempts cannot affect each other's
        // checks.
        EXPECT_FALSE(engine::ZipExtract(archive, tmp.path() / ("out" + password), opt, &error)) << password;
        EXPECT_FALSE(fs::exists(tmp.path() / ("out" + password) / "a.txt"));
        EXPECT_FALSE(error.empty());
    }
}

TEST(Zip, CrcMismatchFails) {
    TempDir tmp;
    const std::string payload(4000, 'q');
    // Stored without compression, the payload appears in the archive as is, so it can be found and
    // one byte changed while the recorded CRC stays the same.
    std::string archive = RawArchive(tmp.path(), {{"a.txt", payload}}, /*store=*/true);
    size_t at = archive.find(payload);
    ASSERT_NE(at, std::string::npos);
    archive[at + 100] = 'Q';
    std::string error;
    EXPECT_FALSE(engine::ZipExtract(archive, tmp.path() / "out", {}, &error));
    // The mismatch can only be known once the whole entry has been read, yet no file may remain
    // under its final name.
    EXPECT_FALSE(fs::exists(tmp.path() / "out" / "a.txt"));
}

TEST(Zip, RefusesEntriesThatLeaveTheFolder) {
    struct Case {
        const char* what;
        RawEntry entry;
    } cases[] = {
        {"parent", {"../evil.txt", "x"}},     {"nested parent", {"a/../../evil.txt", "x"}},
        {"absolute", {"/tmp/evil.txt", "x"}}, {"backslash parent", {"..\\evil.txt", "x"}},
        {"drive", {"C:/evil.txt", "x"}},      {"link", {"link", "/etc/passwd", true}},
    };
    for (const auto& c : cases) {
        TempDir tmp;
        // A harmless entry first: nothing at all may be written when one entry is bad.
        std::string archive = RawArchive(tmp.path(), {{"first.txt", "ok"}, c.entry});
        std::string error;
        EXPECT_FALSE(engine::ZipExtract(archive, tmp.path() / "out", {}, &error)) << c.what;
        // The good entry comes first, so its absence shows that all entries are checked before the
        // first one is written.
        EXPECT_FALSE(fs::exists(tmp.path() / "out" / "first.txt")) << c.what;
        // From "out", a single step up lands in the temporary folder, which is where both
        // "../evil.txt" and "a/../../evil.txt" would end up.
        EXPECT_FALSE(fs::exists(tmp.path() / "evil.txt")) << c.what;
        EXPECT_FALSE(fs::exists(tmp.path() / "out" / "link")) << c.what;
    }
}

TEST(Zip, RefusesALinkAlreadyOnThePath) {
    TempDir tmp, elsewhere;
    fs::create_directories(tmp.path() / "out");
    // The entry name "sub/a.txt" is harmless in itself; the refusal has to come from looking at
    // what is already on disk, since following this link would write into the other folder.
    fs::create_directory_symlink(elsewhere.path(), tmp.path() / "out" / "sub");
    std::string archive = RawArchive(tmp.path(), {{"sub/a.txt", "x"}});
    EXPECT_FALSE(engine::ZipExtract(archive, tmp.path() / "out", {}));
    EXPECT_FALSE(fs::exists(elsewhere.path() / "a.txt"));
}

TEST(Zip, RejectsGarbageAndBombs) {
    TempDir tmp;
    EXPECT_FALSE(engine::ZipExtract("", tmp.path() / "out", {}));
    // The text starts with the signature of a local file header, so looking at the first bytes is
    // not enough to reject it.
    EXPECT_FALSE(engine::ZipExtract("PK\3\4 not really a zip", tmp.path() / "out", {}));
    std::string archive = MakeArchive(tmp.path(), 9, "", {{"zeros", std::string(1 << 20, '\0')}});
    engine::ZipExtractOptions opt;
    // The limit counts unpacked bytes: a mebibyte of zeros is tiny in the archive but far above
    // 1000 once extracted.
    opt.maxTotalBytes = 1000;
    EXPECT_FALSE(engine::ZipExtract(archive, tmp.path() / "out", opt));
}

TEST(Zip, AnUncommittedOrFailedWriterLeavesNoArchive) {
    TempDir tmp;
    {
        auto w = engine::ZipWriter::Create(tmp.path() / "a.zip", 6, "");
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->AddFile("x.txt", "data"));
    }  // never committed
    EXPECT_FALSE(fs::exists(tmp.path() / "a.zip"));

    auto w = engine::ZipWriter::Create(tmp.path() / "missing" / "b.zip", 6, "");
    // The parent folder does not exist, yet Create and AddFile succeed; the failure shows only at
    // Commit, so callers must check its result.
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->AddFile("x.txt", "data"));
    EXPECT_FALSE(w->Commit());
    EXPECT_FALSE(fs::exists(tmp.path() / "missing" / "b.zip"));

    auto bad = engine::ZipWriter::Create(tmp.path() / "c.zip", 6, "");
    EXPECT_FALSE(bad->AddFile("../x", "data"));
    // A trailing slash names a directory, which goes through AddDirectory instead.
    EXPECT_FALSE(bad->AddFile("dir/", "data"));
    EXPECT_FALSE(engine::ZipWriter::Create(tmp.path() / "d.zip", 10, ""));
}

TEST(Zip, AnEmptyArchiveIsWrittenAndReads) {
    TempDir tmp;
    auto w = engine::ZipWriter::Create(tmp.path() / "e.zip", 6, "");
    ASSERT_TRUE(w->Commit());
    auto bytes = engine::ReadFile(tmp.path() / "e.zip");
    ASSERT_TRUE(bytes);
    std::vector<engine::ZipEntryInfo> entries;
    // Listing succeeds with no entries, so callers must take success from the return value and not
    // from the list being filled.
    EXPECT_TRUE(engine::ZipList(*bytes, entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_TRUE(engine::ZipExtract(*bytes, tmp.path() / "out", {}));
}

}  // namespace

namespace {
// An entry flagged with strong encryption, whose method libzip cannot decipher (and, opening it,
// would leak its source).
TEST(Zip, RefusesAnEntryWhoseEncryptionIsUnknown) {
    TempDir tmp;
    std::string archive = RawArchive(tmp.path(), {{"a.txt", std::string(100, 'a')}}, /*store=*/true);
    // The flags are kept twice, in the central directory record and in the local header, and both
    // copies are changed so that they still agree.
    for (const char* sig : {"PK\x01\x02", "PK\x03\x04"}) {
        size_t at = archive.find(sig);
        ASSERT_NE(at, std::string::npos);
        // The flags field is 8 bytes into the central record but 6 into the local header; 0x41
        // sets bit 0 (encrypted) and bit 6 (strong encryption).
        size_t flags = at + (sig[2] == '\x01' ? 8 : 6);
        archive[flags] = char(archive[flags] | 0x41);  // encrypted, strong encryption
    }
    std::string error;
    EXPECT_FALSE(engine::ZipExtract(archive, tmp.path() / "out", {}, &error));
    // Checking the message makes sure the archive is refused for its encryption and not for some
    // other damage.
    EXPECT_NE(error.find("unsupported encryption"), std::string::npos) << error;
}
}  // namespace
