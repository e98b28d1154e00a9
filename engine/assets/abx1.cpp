#include "engine/assets/abx1.h"

#include <cstring>
#include <unordered_set>

#include "engine/core/error.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'A', 'B', 'X', '1'};

class Reader {
  public:
    explicit Reader(std::string_view b) : b_(b) {}
    size_t left() const { return b_.size() - pos_; }
    size_t pos() const { return pos_; }
    bool U8(uint8_t& v) {
        if (left() < 1) return false;
        v = uint8_t(b_[pos_++]);
        return true;
    }
    bool U16(uint16_t& v) {
        if (left() < 2) return false;
        v = uint16_t(uint8_t(b_[pos_]) | uint8_t(b_[pos_ + 1]) << 8);
        pos_ += 2;
        return true;
    }
    bool U32(uint32_t& v) {
        if (left() < 4) return false;
        v = uint32_t(uint8_t(b_[pos_])) | uint32_t(uint8_t(b_[pos_ + 1])) << 8 |
            uint32_t(uint8_t(b_[pos_ + 2])) << 16 | uint32_t(uint8_t(b_[pos_ + 3])) << 24;
        pos_ += 4;
        return true;
    }
    bool Bytes(size_t n, std::string_view& out) {
        if (left() < n) return false;
        out = b_.substr(pos_, n);
        pos_ += n;
        return true;
    }

  private:
    std::string_view b_;
    size_t pos_ = 0;
};

void PutU16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

bool KnownKind(uint8_t k) { return k >= 1 && k <= 6; }

std::string Key(AssetKind kind, std::string_view name) {
    std::string k(1, char(kind));
    k.append(name);
    return k;
}

}  // namespace

const char* ToString(AssetKind kind) {
    switch (kind) {
        case AssetKind::Text:
            return "text";
        case AssetKind::Template:
            return "template";
        case AssetKind::Audio:
            return "audio";
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::Material:
            return "material";
        case AssetKind::Raw:
            return "raw";
    }
    return "unknown";
}

std::string ToLowerAscii(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

std::optional<std::vector<Abx1EntryView>> ParseAbx1(std::string_view bytes, std::string* error) {
    Reader r(bytes);
    std::string_view magic;
    if (!r.Bytes(4, magic) || std::memcmp(magic.data(), kMagic, 4) != 0) {
        SetError(error, "not an ABX1 container");
        return std::nullopt;
    }
    uint32_t count = 0;
    if (!r.U32(count)) {
        SetError(error, "ABX1: missing entry count");
        return std::nullopt;
    }
    // Each entry needs at least 7 bytes plus a one-byte name: a count beyond that is a lie.
    if (count > r.left() / 8) {
        SetError(error, "ABX1: entry count " + std::to_string(count) + " exceeds the data");
        return std::nullopt;
    }
    std::vector<Abx1EntryView> entries;
    entries.reserve(count);
    std::unordered_set<std::string> seen;
    seen.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const std::string at = "ABX1 entry " + std::to_string(i) + ": ";
        uint8_t kind = 0;
        uint16_t nameLen = 0;
        uint32_t dataLen = 0;
        Abx1EntryView e;
        if (!r.U8(kind)) {
            SetError(error, at + "truncated kind");
            return std::nullopt;
        }
        if (!KnownKind(kind)) {
            SetError(error, at + "unknown kind " + std::to_string(kind));
            return std::nullopt;
        }
        e.kind = AssetKind(kind);
        if (!r.U16(nameLen) || !r.Bytes(nameLen, e.name)) {
            SetError(error, at + "truncated name");
            return std::nullopt;
        }
        if (e.name.empty()) {
            SetError(error, at + "empty name");
            return std::nullopt;
        }
        for (char c : e.name)
            if ((c >= 'A' && c <= 'Z') || c == '\0') {
                SetError(error, at + "name is not lower-case");
                return std::nullopt;
            }
        if (!r.U32(dataLen) || !r.Bytes(dataLen, e.data)) {
            SetError(error, at + "data length exceeds the container");
            return std::nullopt;
        }
        if (!seen.insert(Key(e.kind, e.name)).second) {
            SetError(error, at + "duplicate " + ToString(e.kind) + " \"" + std::string(e.name) + "\"");
            return std::nullopt;
        }
        entries.push_back(e);
    }
    if (r.left() != 0) {
        SetError(error, "ABX1: " + std::to_string(r.left()) + " trailing bytes");
        return std::nullopt;
    }
    return entries;
}

std::optional<std::string> WriteAbx1(const std::vector<Abx1Entry>& entries, std::string* error) {
    if (entries.size() > UINT32_MAX) {
        SetError(error, "ABX1: too many entries");
        return std::nullopt;
    }
    size_t total = 8;
    for (const auto& e : entries) total += 7 + e.name.size() + e.data.size();
    std::string out;
    out.reserve(total);
    out.append(kMagic, 4);
    PutU32(out, uint32_t(entries.size()));
    std::unordered_set<std::string> seen;
    for (const auto& e : entries) {
        std::string name = ToLowerAscii(e.name);
        if (!KnownKind(uint8_t(e.kind))) {
            SetError(error, "ABX1: unknown kind for \"" + name + "\"");
            return std::nullopt;
        }
        if (name.empty() || name.size() > UINT16_MAX || name.find('\0') != std::string::npos) {
            SetError(error, "ABX1: bad entry name \"" + name + "\"");
            return std::nullopt;
        }
        if (e.data.size() > UINT32_MAX) {
            SetError(error, "ABX1: \"" + name + "\" is over 4 GiB");
            return std::nullopt;
        }
        if (!seen.insert(Key(e.kind, name)).second) {
            SetError(error, std::string("ABX1: duplicate ") + ToString(e.kind) + " \"" + name + "\"");
            return std::nullopt;
        }
        out.push_back(char(e.kind));
        PutU16(out, uint16_t(name.size()));
        out += name;
        PutU32(out, uint32_t(e.data.size()));
        out += e.data;
    }
    return out;
}

}  // namespace engine
