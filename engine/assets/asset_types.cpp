#include "engine/assets/asset_types.h"

#include <cstring>

#include "engine/core/error.h"
#include "engine/json/parse.h"
#include "engine/json/record_io.h"

namespace engine {
namespace {

uint32_t Le32(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t Le16(std::string_view b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
uint32_t Be32(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
           uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}

struct SpriteSide {
    std::vector<float> pivot;
    std::vector<float> size;
    float pixelsPerUnit = 100;
    static constexpr auto Members =
        json::Members(json::Member("pivot", &SpriteSide::pivot), json::Member("size", &SpriteSide::size),
                      json::Member("pixelsPerUnit", &SpriteSide::pixelsPerUnit));
};

}  // namespace

std::shared_ptr<TextAsset> TextAsset::FromAsset(const AssetSource& src, std::string*) {
    return std::make_shared<TextAsset>(std::string(src.name), std::string(src.data));
}

std::shared_ptr<AudioData> AudioData::FromAsset(const AssetSource& src, std::string* error) {
    return FromBytes(std::string(src.name), std::string(src.data), error);
}

std::shared_ptr<AudioData> AudioData::FromBytes(std::string name, std::string bytes, std::string* error) {
    auto clip = std::make_shared<AudioData>();
    std::string_view b = bytes;
    if (b.size() >= 12 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "WAVE") {
        clip->format_ = Format::Wav;
        size_t pos = 12;
        uint32_t byteRate = 0;
        bool haveFmt = false, haveData = false;
        uint32_t dataSize = 0;
        while (pos + 8 <= b.size()) {
            std::string_view id = b.substr(pos, 4);
            uint32_t size = Le32(b, pos + 4);
            size_t body = pos + 8;
            if (size > b.size() - body)
                size = uint32_t(b.size() - body);  // a short last chunk: take what is there
            if (id == "fmt " && size >= 16) {
                clip->channels_ = Le16(b, body + 2);
                clip->frequency_ = int(Le32(b, body + 4));
                byteRate = Le32(b, body + 8);
                haveFmt = true;
            } else if (id == "data") {
                dataSize = size;
                haveData = true;
            }
            pos = body + size + (size & 1);
        }
        if (!haveFmt || !haveData || clip->channels_ == 0 || clip->frequency_ <= 0) {
            SetError(error, "WAV without a usable format or data chunk");
            return nullptr;
        }
        clip->length_ = byteRate ? double(dataSize) / byteRate : 0;
    } else if (b.size() >= 27 && b.substr(0, 4) == "OggS") {
        clip->format_ = Format::Ogg;
        // The first page carries the Vorbis identification packet.
        size_t segments = uint8_t(b[26]);
        size_t packet = 27 + segments;
        if (packet + 16 <= b.size() && b.substr(packet, 7) == std::string_view("\x01vorbis", 7)) {
            clip->channels_ = uint8_t(b[packet + 11]);
            clip->frequency_ = int(Le32(b, packet + 12));
        }
        // The last page's granule position counts the samples.
        size_t last = b.rfind("OggS");
        if (clip->frequency_ > 0 && last != std::string_view::npos && last + 14 <= b.size()) {
            uint64_t granule = uint64_t(Le32(b, last + 6)) | uint64_t(Le32(b, last + 10)) << 32;
            if (granule != ~uint64_t(0)) clip->length_ = double(granule) / clip->frequency_;
        }
    } else {
        SetError(error, "neither WAV nor Ogg data");
        return nullptr;
    }
    clip->name_ = std::move(name);
    clip->bytes_ = std::move(bytes);
    return clip;
}

std::shared_ptr<SpriteAsset> SpriteAsset::FromAsset(const AssetSource& src, std::string* error) {
    static constexpr char kPngMagic[8] = {char(0x89), 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::string_view b = src.data;
    if (b.size() < 24 || std::memcmp(b.data(), kPngMagic, 8) != 0 || b.substr(12, 4) != "IHDR") {
        SetError(error, "not a PNG picture");
        return nullptr;
    }
    auto s = std::make_shared<SpriteAsset>();
    s->name_ = std::string(src.name);
    s->png_ = std::string(b);
    uint32_t w = Be32(b, 16), h = Be32(b, 20);
    if (w == 0 || h == 0 || w > (1u << 20) || h > (1u << 20)) {
        SetError(error, "PNG with an impossible size");
        return nullptr;
    }
    s->pixelWidth_ = int(w);
    s->pixelHeight_ = int(h);
    s->size_ = {float(w), float(h)};
    if (src.bundle) {
        std::string sideName = std::string(src.name) + std::string(kSideSuffix);
        if (const Abx1EntryView* side = src.bundle->Find(AssetKind::Raw, sideName)) {
            json::ParseOptions po;
            po.what = "sprite side entry";
            auto meta = json::ReadText<SpriteSide>(side->data, {}, po, error);
            if (!meta) return nullptr;
            if ((!meta->pivot.empty() && meta->pivot.size() != 2) ||
                (!meta->size.empty() && meta->size.size() != 2) || !(meta->pixelsPerUnit > 0)) {
                SetError(error,
                         "sprite side entry: pivot and size take two numbers, pixelsPerUnit a positive one");
                return nullptr;
            }
            if (!meta->pivot.empty()) s->pivot_ = {meta->pivot[0], meta->pivot[1]};
            if (!meta->size.empty()) s->size_ = {meta->size[0], meta->size[1]};
            s->pixelsPerUnit_ = meta->pixelsPerUnit;
        }
    }
    return s;
}

std::shared_ptr<MaterialAsset> MaterialAsset::FromAsset(const AssetSource& src, std::string* error) {
    json::ParseOptions po;
    po.what = "material";
    auto tree = json::ParseOrdered(src.data, po, error);
    if (!tree) return nullptr;
    if (!tree->is_object()) {
        SetError(error, "a material is a JSON object");
        return nullptr;
    }
    auto m = std::make_shared<MaterialAsset>();
    m->name_ = std::string(src.name);
    m->properties_ = std::move(*tree);
    return m;
}

std::string MaterialAsset::shader() const {
    auto it = properties_.find("shader");
    return it != properties_.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::shared_ptr<RawAsset> RawAsset::FromAsset(const AssetSource& src, std::string*) {
    auto r = std::make_shared<RawAsset>();
    r->name_ = std::string(src.name);
    r->bytes_ = std::string(src.data);
    return r;
}

}  // namespace engine
