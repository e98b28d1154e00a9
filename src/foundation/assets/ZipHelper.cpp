#include "foundation/assets/ZipHelper.h"

#include <algorithm>
#include <iterator>

#include "engine/codec/base64.h"
#include "engine/codec/des_cbc.h"
#include "engine/codec/gzip.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "foundation/LogUtility.h"

namespace fs = std::filesystem;

namespace {

struct CipherSettings {
    std::string key;
    std::string iv;
    bool configured = false;
};
CipherSettings& Cipher() {
    static CipherSettings c;
    return c;
}

bool IsAscii8(const std::string& s) {
    return s.size() == 8 && std::all_of(s.begin(), s.end(), [](char c) { return c > 0x1f && c < 0x7f; });
}

std::optional<engine::DesCbc> MakeCipher() {
    const auto& c = Cipher();
    if (!c.configured) {
        LogUtility::Error("[ZipHelper] the archive key is not configured");
        return std::nullopt;
    }
    return engine::DesCbc::Create(c.key, c.iv);
}

}  // namespace

bool ZipHelper::Configure(const std::string& desKey, const std::string& desIV) {
    auto& c = Cipher();
    c = {};
    // Never log the values: only what is wrong with them.
    if (!IsAscii8(desKey) || !IsAscii8(desIV)) {
        LogUtility::Error("[ZipHelper] the archive key and IV must be 8 ASCII characters each");
        return false;
    }
    if (!engine::DesCbc::Create(desKey, desIV)) {
        LogUtility::Error("[ZipHelper] the archive key is a weak DES key");
        return false;
    }
    c.key = desKey;
    c.iv = desIV;
    c.configured = true;
    return true;
}

bool ZipHelper::IsConfigured() { return Cipher().configured; }

std::optional<std::string> ZipHelper::DecryptData(std::string_view src, bool decompress) {
    auto des = MakeCipher();  // a new cipher per call, released at its end
    if (!des) return std::nullopt;
    std::string plain;
    if (!des->DecryptInto(src, plain)) return std::nullopt;
    if (!decompress) return plain;
    return engine::GzipDecompress(plain);
}

std::optional<std::string> ZipHelper::EncryptData(std::string_view src, bool compress) {
    auto des = MakeCipher();
    if (!des) return std::nullopt;
    if (!compress) return des->Encrypt(src);
    auto packed = engine::GzipCompress(src);
    if (!packed) return std::nullopt;
    return des->Encrypt(*packed);
}

bool ZipHelper::IsDataEncrypt(std::string_view src) { return DecryptData(src, false).has_value(); }

std::optional<std::string> ZipHelper::ZipByte(std::string_view data) { return engine::GzipCompress(data); }

std::optional<std::string> ZipHelper::UnzipByte(std::string_view data) {
    return engine::GzipDecompress(data);
}

std::optional<std::string> ZipHelper::ZipString(const std::string& text) {
    auto packed = engine::GzipCompress(text);
    if (!packed) return std::nullopt;
    return engine::Base64Encode(*packed);
}

std::optional<std::string> ZipHelper::UnzipString(const std::string& zipText) {
    auto packed = engine::Base64Decode(zipText);
    if (!packed) return std::nullopt;
    return engine::GzipDecompress(*packed);
}

bool ZipHelper::UnzipBytes(std::string_view bytes, const std::string& pOutPath, const std::string& pPassword,
                           UnzipCallback* pCB) {
    engine::ZipExtractOptions opt;
    opt.password = pPassword;
    if (pCB) {
        opt.onPre = [pCB](const engine::ZipEntryInfo& e) { return pCB->OnPreUnzip(e); };
        opt.onPost = [pCB](const engine::ZipEntryInfo& e) { pCB->OnPostUnzip(e); };
    }
    std::string error;
    bool ok = engine::ZipExtract(bytes, pOutPath, opt, &error);
    if (!ok) LogUtility::Error("[UnzipFile]: " + error);
    if (pCB) pCB->OnFinished(ok);
    return ok;
}

bool ZipHelper::UnzipFile(const std::string& pZipFilePath, const std::string& pOutPath,
                          const std::string& pPassword, UnzipCallback* pCB) {
    if (pZipFilePath.empty() || pOutPath.empty()) {
        if (pCB) pCB->OnFinished(false);
        return false;
    }
    auto bytes = engine::ReadFile(pZipFilePath);
    if (!bytes) {
        LogUtility::Error("[UnzipFile]: cannot read " + pZipFilePath);
        if (pCB) pCB->OnFinished(false);
        return false;
    }
    return UnzipBytes(*bytes, pOutPath, pPassword, pCB);
}

bool ZipHelper::UnzipFile(const std::vector<unsigned char>& pFileBytes, const std::string& pOutPath,
                          const std::string& pPassword, UnzipCallback* pCB) {
    if (pFileBytes.empty() || pOutPath.empty()) {
        if (pCB) pCB->OnFinished(false);
        return false;
    }
    return UnzipBytes(std::string_view(reinterpret_cast<const char*>(pFileBytes.data()), pFileBytes.size()),
                      pOutPath, pPassword, pCB);
}

bool ZipHelper::UnzipFile(std::istream& pInputStream, const std::string& pOutPath,
                          const std::string& pPassword, UnzipCallback* pCB) {
    std::string bytes((std::istreambuf_iterator<char>(pInputStream)), std::istreambuf_iterator<char>());
    if (bytes.empty() || pOutPath.empty()) {
        if (pCB) pCB->OnFinished(false);
        return false;
    }
    return UnzipBytes(bytes, pOutPath, pPassword, pCB);
}

std::string ZipHelper::GetDirName(const std::string& pPath) {
    std::error_code ec;
    if (!fs::is_directory(pPath, ec)) return "";
    std::string p = pPath;
    std::replace(p.begin(), p.end(), '\\', '/');
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    auto slash = p.rfind('/');
    return (slash == std::string::npos ? p : p.substr(slash + 1)) + "/";
}

bool ZipHelper::ZipFile(engine::ZipWriter& zip, const fs::path& pFileName, const std::string& pParentPath,
                        ZipCallback* pCB) {
    engine::ZipEntryInfo entry;
    entry.name = pParentPath + pFileName.filename().string();
    if (pCB && !pCB->OnPreZip(entry)) return true;
    auto bytes = engine::ReadFile(pFileName);
    if (!bytes) {
        LogUtility::Error("[ZipUtility.ZipFile]: cannot read " + pFileName.string());
        return false;
    }
    entry.size = bytes->size();
    std::string error;
    if (!zip.AddFile(entry.name, std::move(*bytes), &error)) {
        LogUtility::Error("[ZipUtility.ZipFile]: " + error);
        return false;
    }
    if (pCB) pCB->OnPostZip(entry);
    return true;
}

bool ZipHelper::ZipDirectory(engine::ZipWriter& zip, const fs::path& pDirPath, const std::string& pParentPath,
                             ZipCallback* pCB) {
    engine::ZipEntryInfo entry;
    entry.name = pParentPath + GetDirName(pDirPath.string());
    entry.isDirectory = true;
    if (pCB && !pCB->OnPreZip(entry)) return true;
    std::string error;
    if (!zip.AddDirectory(entry.name, &error)) {
        LogUtility::Error("[ZipDirectory]: " + error);
        return false;
    }
    std::vector<fs::path> files, dirs;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(pDirPath, ec)) {
        if (e.is_symlink()) continue;  // never follow links out of the folder
        if (e.is_regular_file())
            files.push_back(e.path());
        else if (e.is_directory())
            dirs.push_back(e.path());
    }
    if (ec) {
        LogUtility::Error("[ZipDirectory]: " + ec.message());
        return false;
    }
    std::sort(files.begin(), files.end());
    std::sort(dirs.begin(), dirs.end());
    for (const auto& f : files)
        if (!ZipFile(zip, f, entry.name, pCB)) return false;
    for (const auto& d : dirs)
        if (!ZipDirectory(zip, d, entry.name, pCB)) return false;
    if (pCB) pCB->OnPostZip(entry);
    return true;
}

bool ZipHelper::Zip(const std::vector<std::string>& pFileOrDirArray, const std::string& pZipFilePath,
                    const std::string& pPassword, ZipCallback* pCB, int pZipLevel) {
    std::string error;
    auto zip = engine::ZipWriter::Create(pZipFilePath, pZipLevel, pPassword, &error);
    bool ok = static_cast<bool>(zip);
    if (!ok) LogUtility::Error("[Zip]: " + error);
    for (size_t i = 0; ok && i < pFileOrDirArray.size(); ++i) {
        const fs::path p = pFileOrDirArray[i];
        std::error_code ec;
        if (fs::is_directory(p, ec))
            ok = ZipDirectory(*zip, p, "", pCB);
        else if (fs::is_regular_file(p, ec))
            ok = ZipFile(*zip, p, "", pCB);
        else
            ok = false;
    }
    if (ok && !zip->Commit(&error)) {
        LogUtility::Error("[Zip]: " + error);
        ok = false;
    }
    if (zip && !ok) zip->Discard();  // nothing half-written is left behind
    if (pCB) pCB->OnFinished(ok);
    return ok;
}
