/*
 * Reads and writes zip archives through libzip. Extraction opens the bytes in place, vets and
 * plans the entries, and only then touches the disk, reading each file fully into memory before
 * writing it. Listing shares the opener but not the name checks. The writer queues entries on an
 * open libzip handle and keeps their bytes alive until Commit; a null handle marks a writer that
 * is finished. Handles left open are discarded, not closed, so an early return writes no archive.
 */
#include "engine/codec/zip_archive.h"

#include <zip.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The text belongs to the error object, so it is copied out here, before the caller releases that
// object with zip_error_fini.
std::string ZipErrorText(zip_error_t* e) {
    const char* s = zip_error_strerror(e);
    return s ? s : "unknown zip error";
}

struct ArchiveCloser {
    void operator()(zip_t* z) const {
        if (z) zip_discard(z);
    }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser {
    void operator()(zip_file_t* f) const {
        if (f) zip_fclose(f);
    }
};
using EntryPtr = std::unique_ptr<zip_file_t, FileCloser>;

ArchivePtr OpenFromMemory(std::string_view bytes, std::string* error) {
    if (bytes.size() < 22) {  // libzip opens nothing as an empty archive; we do not
        SetError(error, "not a zip archive: too short");
        return nullptr;
    }
    zip_error_t ze;
    zip_error_init(&ze);
    // The 0 tells libzip not to take ownership, and it makes no copy: the storage behind `bytes`
    // must outlive the returned archive.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
    if (!src) {
        SetError(error, ZipErrorText(&ze));
        zip_error_fini(&ze);
        return nullptr;
    }
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
    if (!za) {
        // zip_open_from_source takes over the source only on success, so after a failure it is
        // still ours to free.
        zip_source_free(src);
        SetError(error, "not a readable zip archive: " + ZipErrorText(&ze));
        zip_error_fini(&ze);
        return nullptr;
    }
    zip_error_fini(&ze);
    return ArchivePtr(za);
}

bool IsLink(zip_t* za, zip_uint64_t index) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) != 0) return false;
    if (opsys != ZIP_OPSYS_UNIX) return false;
    // On Unix the upper 16 bits of the attributes are the file mode, and 0170000 masks out its
    // type: mode 0120777 is a symbolic link, 0100644 a plain file. For other systems these bits
    // need not hold a mode, hence the test above.
    return ((attributes >> 16) & 0170000) == 0120000;
}

// The relative path an entry name stands for, "." parts and a trailing '/' dropped.
std::vector<std::string> SplitEntryName(std::string_view name) {
    // "a/./b//" gives {"a", "b"} and "./" gives nothing. A ".." is kept as a part, so a name must
    // pass IsSafeZipEntryName before its parts are used as a path.
    std::vector<std::string> parts;
    std::string cur;
    for (char c : name) {
        if (c == '/') {
            if (!cur.empty() && cur != ".") parts.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty() && cur != ".") parts.push_back(cur);
    return parts;
}

// A link already under the output folder would carry writes elsewhere.
bool PathHasLink(const fs::path& root, const std::vector<std::string>& parts, size_t count) {
    fs::path p = root;
    for (size_t i = 0; i < count; ++i) {
        p /= parts[i];
        std::error_code ec;
        // symlink_status looks at the link itself instead of following it. A part that does not
        // exist yet is no link. Only the parts below root are tested, so root itself may be a
        // link.
        auto st = fs::symlink_status(p, ec);
        if (!ec && fs::is_symlink(st)) return true;
    }
    return false;
}

}  // namespace

bool IsSafeZipEntryName(std::string_view name) {
    if (name.empty()) return false;
    if (name.front() == '/') return false;
    for (char c : name)
        if (c == '\\' || c == ':' || c == '\0') return false;  // separators and drives of other systems
    size_t start = 0;
    // Whole segments are compared, so "a/../b" is refused while "a..b" passes. With a trailing
    // '/', start reaches name.size() for one last empty segment; otherwise the loop ends at size +
    // 1.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    // Refuses names such as "." or "./" that leave no part. ZipExtract relies on this when it
    // computes parts.size() - 1 for a file.
    return !SplitEntryName(name).empty();
}

// Names are returned as stored, unchecked: a caller that builds paths from them must test them
// with IsSafeZipEntryName first. If an entry cannot be read, `entries` keeps the ones before it.
bool ZipList(std::string_view archive, std::vector<ZipEntryInfo>& entries, std::string* error) {
    entries.clear();
    auto za = OpenFromMemory(archive, error);
    if (!za) return false;
    zip_int64_t n = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            SetError(error, "unreadable entry " + std::to_string(i));
            return false;
        }
        ZipEntryInfo info;
        info.name = st.name;
        info.isDirectory = !info.name.empty() && info.name.back() == '/';
        info.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        entries.push_back(std::move(info));
    }
    return true;
}

// Makes two passes over one open archive: the first vets each entry and builds the plan, the
// second creates folders and writes files in archive order. A refused entry fails the call before
// the output folder is even created, whereas a failure in the second pass leaves the files already
// written in place.
bool ZipExtract(std::string_view archive, const fs::path& outDir, const ZipExtractOptions& options,
                std::string* error) {
    if (outDir.empty()) {
        SetError(error, "no output folder");
        return false;
    }
    auto za = OpenFromMemory(archive, error);
    if (!za) return false;
    zip_int64_t count = zip_get_num_entries(za.get(), 0);

    // Check every entry before writing anything, so a hostile archive leaves no file behind.
    struct Planned {
        zip_uint64_t index;
        ZipEntryInfo info;
        std::vector<std::string> parts;
    };
    std::vector<Planned> plan;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            SetError(error, "unreadable entry " + std::to_string(i));
            return false;
        }
        std::string name = st.name;
        // An empty name is skipped, not refused. This must precede the name check, which would
        // fail the whole archive for it, and name.back() below, which needs a character.
        if (name.empty()) continue;
        if (!IsSafeZipEntryName(name)) {
            SetError(error, "unsafe entry name: " + name);
            return false;
        }
        if (IsLink(za.get(), zip_uint64_t(i))) {
            SetError(error, "link entry refused: " + name);
            return false;
        }
        // libzip leaks the entry's source when it opens one with a method it cannot decipher.
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE &&
            !zip_encryption_method_supported(st.encryption_method, 0)) {
            SetError(error, "unsupported encryption: " + name);
            return false;
        }
        Planned p;
        p.index = zip_uint64_t(i);
        p.info.name = name;
        p.info.isDirectory = name.back() == '/';
        p.info.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        p.parts = SplitEntryName(name);
        plan.push_back(std::move(p));
    }

    // The default password serves the zip_fopen_index calls below, so it has to be set before the
    // first of them.
    if (!options.password.empty() && zip_set_default_password(za.get(), options.password.c_str()) != 0) {
        SetError(error, "cannot set the password");
        return false;
    }
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        SetError(error, "cannot create " + outDir.string() + ": " + ec.message());
        return false;
    }

    uint64_t total = 0;
    std::string data;
    char step[65536];
    for (const auto& p : plan) {
        // A skipped entry gets no folder, no bytes counted toward the limit and no onPost call.
        if (options.onPre && !options.onPre(p.info)) continue;
        fs::path target = outDir;
        for (const auto& part : p.parts) target /= part;
        // The folders to create: "a/b.txt" has two parts and needs only "a", while "a/b/" needs
        // both.
        size_t dirParts = p.info.isDirectory ? p.parts.size() : p.parts.size() - 1;
        // All the parts are tested, the last included, so a link standing where the file itself
        // would go is refused too. This must come before create_directories, which would follow a
        // link.
        if (PathHasLink(outDir, p.parts, p.parts.size())) {
            SetError(error, "a link lies on the path of " + p.info.name);
            return false;
        }
        fs::path dir = outDir;
        for (size_t k = 0; k < dirParts; ++k) dir /= p.parts[k];
        fs::create_directories(dir, ec);
        if (ec) {
            SetError(error, "cannot create " + dir.string() + ": " + ec.message());
            return false;
        }
        if (!p.info.isDirectory) {
            EntryPtr f(zip_fopen_index(za.get(), p.index, 0));
            if (!f) {
                SetError(error, p.info.name + ": " + zip_strerror(za.get()));
                return false;
            }
            data.clear();
            for (;;) {
                zip_int64_t got = zip_fread(f.get(), step, sizeof step);
                if (got < 0) {  // CRC mismatch, wrong password, damaged data
                    SetError(error, p.info.name + ": " + zip_file_strerror(f.get()));
                    return false;
                }
                // libzip compares the CRC when it reaches the end of the data, so a damaged entry
                // fails above and never gets as far as WriteFileAtomic.
                if (got == 0) break;
                total += uint64_t(got);
                // The limit counts bytes really read, summed over all entries, and not the sizes
                // the archive claims. Testing before the append keeps `data` within the limit as
                // well.
                if (total > options.maxTotalBytes) {
                    SetError(error, "archive expands beyond the allowed size");
                    return false;
                }
                data.append(step, size_t(got));
            }
            if (!WriteFileAtomic(target, data)) {
                SetError(error, "cannot write " + target.string());
                return false;
            }
        }
        if (options.onPost) options.onPost(p.info);
    }
    return true;
}

bool ZipExtractFile(const fs::path& archive, const fs::path& outDir, const ZipExtractOptions& options,
                    std::string* error) {
    auto bytes = ReadFile(archive);
    if (!bytes) {
        SetError(error, "cannot read " + archive.string());
        return false;
    }
    // `bytes` has to stay alive for the whole call, since libzip reads straight from it.
    return ZipExtract(*bytes, outDir, options, error);
}

struct ZipWriter::Impl {
    fs::path path;
    int level = 6;
    std::string password;
    zip_t* za = nullptr;
    // A deque, because push_back leaves existing elements where they are. A vector would move the
    // strings when it grows, and a short string keeps its characters inside the object, so
    // libzip's pointers would dangle.
    std::deque<std::string> buffers;  // libzip reads them at commit
    size_t entries = 0;
    // The body runs before the members are destroyed, so libzip lets go of its sources while the
    // buffers still exist.
    ~Impl() {
        if (za) zip_discard(za);
    }
};

std::unique_ptr<ZipWriter> ZipWriter::Create(const fs::path& archive, int level, const std::string& password,
                                             std::string* error) {
    if (archive.empty()) {
        SetError(error, "no archive path");
        return nullptr;
    }
    if (level < 0 || level > 9) {
        SetError(error, "compression level must be 0 to 9");
        return nullptr;
    }
    int zerr = 0;
    // ZIP_TRUNCATE makes libzip ignore the old contents, but the file on disk is replaced only by
    // a successful zip_close.
    zip_t* za = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zerr);
    if (!za) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, zerr);
        SetError(error, "cannot create " + archive.string() + ": " + ZipErrorText(&ze));
        zip_error_fini(&ze);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<ZipWriter> w(new ZipWriter());
    w->impl_ = std::make_unique<Impl>();
    w->impl_->path = archive;
    w->impl_->level = level;
    w->impl_->password = password;
    w->impl_->za = za;
    return w;
}

// Defined here because unique_ptr needs the complete Impl to delete it.
ZipWriter::~ZipWriter() = default;

bool ZipWriter::AddDirectory(const std::string& name, std::string* error) {
    if (!impl_ || !impl_->za) return false;
    std::string n = name;
    while (!n.empty() && n.back() == '/') n.pop_back();
    // "a/b" and "a/b/" both arrive here as "a/b", and zip_dir_add puts the '/' back. A name of
    // slashes only is empty by now. Adding a folder twice fails, as no overwrite flag is passed.
    if (n.empty() || !IsSafeZipEntryName(n)) {
        SetError(error, "bad folder entry name: " + name);
        return false;
    }
    if (zip_dir_add(impl_->za, n.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
        SetError(error, zip_strerror(impl_->za));
        return false;
    }
    ++impl_->entries;
    return true;
}

bool ZipWriter::AddFile(const std::string& name, std::string data, std::string* error) {
    if (!impl_ || !impl_->za) return false;
    if (!IsSafeZipEntryName(name) || name.back() == '/') {
        SetError(error, "bad file entry name: " + name);
        return false;
    }
    // The data moves to its final place before libzip sees a pointer to it, and stays there until
    // the writer is destroyed.
    impl_->buffers.push_back(std::move(data));
    const std::string& kept = impl_->buffers.back();
    zip_source_t* src = zip_source_buffer(impl_->za, kept.data(), kept.size(), 0);
    if (!src) {
        SetError(error, zip_strerror(impl_->za));
        return false;
    }
    // A repeated name replaces the earlier entry. impl_->entries still goes up, so it counts
    // successful adds, not distinct names; Commit only tests it for zero.
    zip_int64_t idx = zip_file_add(impl_->za, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (idx < 0) {
        // As with opening, the source passes to the archive only on success.
        zip_source_free(src);
        SetError(error, zip_strerror(impl_->za));
        return false;
    }
    auto u = zip_uint64_t(idx);
    // Level 0 needs its own method: for deflate, libzip reads a 0 as "default level", not as
    // "store".
    int rc = impl_->level == 0
                 ? zip_set_file_compression(impl_->za, u, ZIP_CM_STORE, 0)
                 : zip_set_file_compression(impl_->za, u, ZIP_CM_DEFLATE, zip_uint32_t(impl_->level));
    if (rc == 0 && !impl_->password.empty())
        rc = zip_file_set_encryption(impl_->za, u, ZIP_EM_AES_256, impl_->password.c_str());
    if (rc != 0) {
        SetError(error, zip_strerror(impl_->za));
        return false;
    }
    ++impl_->entries;
    return true;
}

// Ends the writer whatever the result: each path leaves the handle null, so later adds and a
// second Commit return false.
bool ZipWriter::Commit(std::string* error) {
    if (!impl_ || !impl_->za) {
        SetError(error, "the archive is already closed");
        return false;
    }
    if (impl_->entries == 0) {
        // libzip writes no file for an empty archive; write the bare end record ourselves.
        zip_discard(impl_->za);
        impl_->za = nullptr;
        // The remaining 18 bytes are zero-filled: no entries, no directory and no comment.
        static const char kEmpty[22] = {'P', 'K', 5, 6};
        if (!WriteFileAtomic(impl_->path, std::string_view(kEmpty, sizeof kEmpty))) {
            SetError(error, "cannot write " + impl_->path.string());
            return false;
        }
        return true;
    }
    if (zip_close(impl_->za) != 0) {
        // A failed zip_close leaves the handle open, so its message must be read before the
        // discard frees it.
        SetError(error, zip_strerror(impl_->za));
        zip_discard(impl_->za);  // libzip removes its temporary file
        impl_->za = nullptr;
        return false;
    }
    impl_->za = nullptr;
    return true;
}

// Harmless after Commit or a first Discard, because the handle is null by then.
void ZipWriter::Discard() {
    if (impl_ && impl_->za) {
        zip_discard(impl_->za);
        impl_->za = nullptr;
    }
}

}  // namespace engine
