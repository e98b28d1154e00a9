#pragma once
// "ABX1", our bundle container, little-endian:
//   magic "ABX1", u32 entry count, then per entry:
//   u8 kind, u16 name length, name (lower-case UTF-8), u32 data length, data.
// The reader checks every length against the bytes left and rejects trailing bytes, unknown
// kinds, empty or upper-case names and a repeated kind+name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AssetKind : uint8_t {
    Text = 1,
    Template = 2,
    Audio = 3,
    Sprite = 4,
    Material = 5,
    Raw = 6,
};

const char* ToString(AssetKind kind);

// Views into the container's bytes: valid while those bytes live.
struct Abx1EntryView {
    AssetKind kind = AssetKind::Raw;
    std::string_view name;
    std::string_view data;
};

struct Abx1Entry {
    AssetKind kind = AssetKind::Raw;
    std::string name;
    std::string data;
};

// Fails (std::nullopt, `error` says where) on any malformed container.
std::optional<std::vector<Abx1EntryView>> ParseAbx1(std::string_view bytes, std::string* error = nullptr);

// Names are lower-cased (ASCII) on the way in; fails on an empty or over-long name, data over
// 4 GiB, or a repeated kind+name.
std::optional<std::string> WriteAbx1(const std::vector<Abx1Entry>& entries, std::string* error = nullptr);

// ASCII lower case: asset names are ASCII in practice, and other bytes pass unchanged.
std::string ToLowerAscii(std::string_view s);

}  // namespace engine
