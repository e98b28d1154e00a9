#pragma once
// SHA-256 (Nettle), as lower-case hex: the content hash of archive files.
#include <string>
#include <string_view>

namespace engine {

std::string Sha256Hex(std::string_view data);

}  // namespace engine
