/*
 * Encrypts and decrypts whole strings with Nettle's DES in CBC mode and handles the padding by
 * hand. Create builds the key schedule inside the object; Encrypt and DecryptInto then only read
 * it, each chaining from its own copy of the IV. Decrypt is DecryptInto with a fresh buffer, and
 * the two free functions set up a cipher for a single call.
 */
#include "engine/codec/des_cbc.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cstring>
#include <new>

namespace engine {
namespace {
// The schedule lives in a raw 128-byte member, so a Nettle build with a larger des_ctx must stop
// here rather than overrun it.
static_assert(sizeof(des_ctx) <= 128, "key schedule storage too small");

const des_ctx* Ctx(const unsigned char* schedule) { return reinterpret_cast<const des_ctx*>(schedule); }
}  // namespace

std::optional<DesCbc> DesCbc::Create(std::string_view key, std::string_view iv) {
    if (key.size() != kDesBlockSize || iv.size() != kDesBlockSize) return std::nullopt;
    DesCbc c;
    auto* ctx = new (c.schedule_) des_ctx;
    if (!des_set_key(ctx, reinterpret_cast<const uint8_t*>(key.data()))) return std::nullopt;  // weak key
    std::memcpy(c.iv_, iv.data(), kDesBlockSize);
    return c;
}

std::string DesCbc::Encrypt(std::string_view plain) const {
    // 13 bytes get a pad of 3 and give 16; 16 bytes get a pad of 8 and give 24.
    size_t pad = kDesBlockSize - plain.size() % kDesBlockSize;  // 1..8: always at least one byte
    std::string out(plain.size() + pad, static_cast<char>(pad));
    if (!plain.empty()) std::memcpy(out.data(), plain.data(), plain.size());
    // Nettle updates the IV it is handed as it chains, so a copy keeps iv_ intact for the next
    // message.
    uint8_t iv[kDesBlockSize];
    std::memcpy(iv, iv_, kDesBlockSize);
    auto* p = reinterpret_cast<uint8_t*>(out.data());
    cbc_encrypt(Ctx(schedule_), reinterpret_cast<nettle_cipher_func*>(des_encrypt), kDesBlockSize, iv,
                out.size(), p, p);
    return out;
}

bool DesCbc::DecryptInto(std::string_view cipher, std::string& out) const {
    if (cipher.empty() || cipher.size() % kDesBlockSize != 0) return false;
    out.resize(cipher.size());
    uint8_t iv[kDesBlockSize];
    std::memcpy(iv, iv_, kDesBlockSize);
    cbc_decrypt(Ctx(schedule_), reinterpret_cast<nettle_cipher_func*>(des_decrypt), kDesBlockSize, iv,
                cipher.size(), reinterpret_cast<uint8_t*>(out.data()),
                reinterpret_cast<const uint8_t*>(cipher.data()));
    // The range check comes first so that the subtraction below cannot wrap: `out` holds at least
    // 8 bytes. On bad padding `out` still holds the deciphered bytes, so callers must go by the
    // return value.
    auto pad = static_cast<unsigned char>(out.back());
    if (pad == 0 || pad > kDesBlockSize) return false;
    for (size_t i = out.size() - pad; i < out.size(); ++i)
        if (static_cast<unsigned char>(out[i]) != pad) return false;
    out.resize(out.size() - pad);
    return true;
}

std::optional<std::string> DesCbc::Decrypt(std::string_view cipher) const {
    std::string out;
    if (!DecryptInto(cipher, out)) return std::nullopt;
    return out;
}

std::optional<std::string> DesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    auto c = DesCbc::Create(key, iv);
    if (!c) return std::nullopt;
    return c->Encrypt(plain);
}

std::optional<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    auto c = DesCbc::Create(key, iv);
    if (!c) return std::nullopt;
    return c->Decrypt(cipher);
}

}  // namespace engine
