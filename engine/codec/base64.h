#pragma once
// Base64 with the standard alphabet and '=' padding (RFC 4648). Decoding is strict: no
// whitespace, no missing or misplaced padding, no non-zero spare bits.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string Base64Encode(std::string_view data);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine
