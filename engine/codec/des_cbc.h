#pragma once
// Single DES in CBC mode with PKCS #7 padding, over Nettle. Key and IV are 8 bytes each.
// Enciphering always yields whole blocks (nothing in: one block of padding out); deciphering
// fails (std::nullopt) on a bad key, a length that is not a positive multiple of 8 or bad padding.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

constexpr size_t kDesBlockSize = 8;

// A prepared key schedule, reusable across calls.
class DesCbc {
  public:
    // Fails on a key or IV that is not 8 bytes, or on one of DES's weak keys.
    static std::optional<DesCbc> Create(std::string_view key, std::string_view iv);

    std::string Encrypt(std::string_view plain) const;
    std::optional<std::string> Decrypt(std::string_view cipher) const;
    // Deciphers into `out` (resized); false on failure. Lets hot paths reuse a buffer.
    bool DecryptInto(std::string_view cipher, std::string& out) const;

  private:
    DesCbc() = default;
    alignas(8) unsigned char schedule_[128] = {};
    unsigned char iv_[kDesBlockSize] = {};
};

std::optional<std::string> DesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace engine
