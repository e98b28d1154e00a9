#pragma once
// The byte transformations of the asset archive: GZip, DES-CBC-PKCS7 and their combination
// (the asset list is DES(GZip(JSON)), a bundle DES(bundle)), Base64 text forms, and ZIP archive
// operations. Every operation tells a failure (nothing) apart from an empty result.
//
// The DES key and IV are build settings: the boot calls Configure with the settings' values
// before anything is read. They are never logged.
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/zip_archive.h"

class ZipHelper {
  public:
    // Key and IV: 8 ASCII characters each (their bytes are the DES key and the CBC IV).
    static bool Configure(const std::string& desKey, const std::string& desIV);
    static bool IsConfigured();

    // Decipher the whole of src; then GZip-decompress when asked.
    static std::optional<std::string> DecryptData(std::string_view src, bool decompress);
    // GZip-compress first when asked; then encipher.
    static std::optional<std::string> EncryptData(std::string_view src, bool compress);
    static bool IsDataEncrypt(std::string_view src);

    static std::optional<std::string> ZipByte(std::string_view data);
    static std::optional<std::string> UnzipByte(std::string_view data);
    // Base64 of the GZip of the text, and back.
    static std::optional<std::string> ZipString(const std::string& text);
    static std::optional<std::string> UnzipString(const std::string& zipText);

    class UnzipCallback {
      public:
        virtual ~UnzipCallback() = default;
        virtual bool OnPreUnzip(const engine::ZipEntryInfo& entry) { return true; }
        virtual void OnPostUnzip(const engine::ZipEntryInfo& entry) {}
        virtual void OnFinished(bool result) {}
    };
    class ZipCallback {
      public:
        virtual ~ZipCallback() = default;
        virtual bool OnPreZip(const engine::ZipEntryInfo& entry) { return true; }
        virtual void OnPostZip(const engine::ZipEntryInfo& entry) {}
        virtual void OnFinished(bool result) {}
    };

    // Extraction refuses entries that would leave pOutPath (absolute names, "..") and links;
    // a wrong password or a CRC mismatch fails.
    static bool UnzipFile(const std::string& pZipFilePath, const std::string& pOutPath,
                          const std::string& pPassword, UnzipCallback* pCB = nullptr);
    static bool UnzipFile(const std::vector<unsigned char>& pFileBytes, const std::string& pOutPath,
                          const std::string& pPassword, UnzipCallback* pCB = nullptr);
    static bool UnzipFile(std::istream& pInputStream, const std::string& pOutPath,
                          const std::string& pPassword, UnzipCallback* pCB = nullptr);
    // Folders are added with everything below them. A failure leaves no partial archive.
    static bool Zip(const std::vector<std::string>& pFileOrDirArray, const std::string& pZipFilePath,
                    const std::string& pPassword = "", ZipCallback* pCB = nullptr, int pZipLevel = 6);

  private:
    static bool UnzipBytes(std::string_view bytes, const std::string& pOutPath, const std::string& pPassword,
                           UnzipCallback* pCB);
    static bool ZipFile(engine::ZipWriter& zip, const std::filesystem::path& pFileName,
                        const std::string& pParentPath, ZipCallback* pCB);
    static bool ZipDirectory(engine::ZipWriter& zip, const std::filesystem::path& pDirPath,
                             const std::string& pParentPath, ZipCallback* pCB);
    static std::string GetDirName(const std::string& pPath);
};
