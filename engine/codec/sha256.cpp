/*
 * Hashes the input in one call and writes the 32 digest bytes as 64 hex digits, high half first,
 * so the byte 0x0a becomes "0a".
 */
#include "engine/codec/sha256.h"

#include <nettle/sha2.h>

namespace engine {

std::string Sha256Hex(std::string_view data) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, data.size(), reinterpret_cast<const uint8_t*>(data.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, SHA256_DIGEST_SIZE, digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(2 * SHA256_DIGEST_SIZE);
    for (uint8_t b : digest) {
        out.push_back(hex[b >> 4]);
        out.push_back(hex[b & 15]);
    }
    return out;
}

}  // namespace engine
