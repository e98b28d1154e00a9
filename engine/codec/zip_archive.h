#pragma once
// ZIP archives (PKWARE format) over libzip: extraction into a folder and a writer, both with an
// optional password. Extraction trusts nothing in the archive: entry names must stay inside the
// output folder (no absolute names, no "..", no drive letters), links are refused, and a wrong
// password or a CRC mismatch fails the operation. A writer that is not committed leaves nothing.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ZipEntryInfo {
    std::string name;  // as stored ("dir/" for folders)
    bool isDirectory = false;
    uint64_t size = 0;  // uncompressed, as the archive claims
};

struct ZipExtractOptions {
    std::string password;  // empty: none
    // Hooks around each entry; onPre returning false skips the entry.
    std::function<bool(const ZipEntryInfo&)> onPre;
    std::function<void(const ZipEntryInfo&)> onPost;
    uint64_t maxTotalBytes = uint64_t(1) << 32;  // guards against bombs
};

// Every entry's name is checked before anything is written; each file is written under a
// temporary name and renamed. On failure `error` says why.
bool ZipExtract(std::string_view archive, const std::filesystem::path& outDir,
                const ZipExtractOptions& options, std::string* error = nullptr);
bool ZipExtractFile(const std::filesystem::path& archive, const std::filesystem::path& outDir,
                    const ZipExtractOptions& options, std::string* error = nullptr);

// Lists the entries (no extraction); fails on an unreadable archive.
bool ZipList(std::string_view archive, std::vector<ZipEntryInfo>& entries, std::string* error = nullptr);

// The name check used by extraction: relative, no "..", no drive, no backslash tricks, no NUL.
bool IsSafeZipEntryName(std::string_view name);

class ZipWriter {
  public:
    // level 0 stores, 1..9 deflate; a password enciphers every file entry (AES-256).
    static std::unique_ptr<ZipWriter> Create(const std::filesystem::path& archive, int level,
                                             const std::string& password, std::string* error = nullptr);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    bool AddDirectory(const std::string& name, std::string* error = nullptr);  // "a/b/" or "a/b"
    bool AddFile(const std::string& name, std::string data, std::string* error = nullptr);
    // Writes the archive (libzip writes a temporary file and renames it). After a failure, or
    // without a call, no partial archive is left: the path keeps whatever it held before.
    bool Commit(std::string* error = nullptr);
    void Discard();

  private:
    ZipWriter() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
