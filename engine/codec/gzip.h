#pragma once
// GZip (RFC 1952) over zlib. Failure (not GZip, truncated, CRC or length mismatch, output over the
// cap) is std::nullopt, never an empty string: an empty result is a valid outcome.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// zlib's levels: 0 (store) to 9; -1 is zlib's default (6).
std::optional<std::string> GzipCompress(std::string_view data, int level = -1);

// Reads every member of a multi-member stream. Bytes after the last member must be another
// member; anything else fails. `maxOutput` guards against inflation bombs.
std::optional<std::string> GzipDecompress(std::string_view data, size_t maxOutput = size_t(1) << 30);

}  // namespace engine
