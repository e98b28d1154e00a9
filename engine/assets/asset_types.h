#pragma once
// The asset kinds a bundle holds, apart from templates (object_template.h).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/assets/asset_bundle.h"
#include "engine/core/math.h"
#include "engine/json/record.h"

namespace engine {

// UTF-8 text (the configuration tables) or any bytes read as text.
class TextAsset {
  public:
    static constexpr AssetKind kAssetKind = AssetKind::Text;
    static std::shared_ptr<TextAsset> FromAsset(const AssetSource& src, std::string* error);
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    const std::string& bytes() const { return text_; }

  private:
    std::string name_;
    std::string text_;
};

// The bytes of a sound (WAV or Ogg Vorbis), with what its header tells.
class AudioData {
  public:
    enum class Format { Wav, Ogg };
    static constexpr AssetKind kAssetKind = AssetKind::Audio;
    static std::shared_ptr<AudioData> FromAsset(const AssetSource& src, std::string* error);
    // Checks the signature (and for WAV the format and data chunks).
    static std::shared_ptr<AudioData> FromBytes(std::string name, std::string bytes, std::string* error);

    const std::string& name() const { return name_; }
    const std::string& bytes() const { return bytes_; }
    Format format() const { return format_; }
    int channels() const { return channels_; }    // 0 when unknown (Ogg)
    int frequency() const { return frequency_; }  // 0 when unknown (Ogg)
    double length() const { return length_; }     // seconds; 0 when unknown (Ogg)

  private:
    std::string name_;
    std::string bytes_;
    Format format_ = Format::Wav;
    int channels_ = 0;
    int frequency_ = 0;
    double length_ = 0;
};

// A picture: PNG bytes (not decoded here), its pixel size from the PNG header, and a pivot and
// size from the optional side entry (raw kind, "<name>.sprite.json":
// {"pivot":[0.5,0.5],"size":[w,h],"pixelsPerUnit":100}).
class SpriteAsset {
  public:
    static constexpr AssetKind kAssetKind = AssetKind::Sprite;
    static constexpr std::string_view kSideSuffix = ".sprite.json";
    static std::shared_ptr<SpriteAsset> FromAsset(const AssetSource& src, std::string* error);

    const std::string& name() const { return name_; }
    const std::string& png() const { return png_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 size() const { return size_; }  // in pixels; the picture's size unless the side entry says
    float pixelsPerUnit() const { return pixelsPerUnit_; }

  private:
    std::string name_;
    std::string png_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 size_{0, 0};
    float pixelsPerUnit_ = 100;
};

// A material: a JSON object of its properties ({"shader":"...","color":[1,1,1,1],...}).
class MaterialAsset {
  public:
    static constexpr AssetKind kAssetKind = AssetKind::Material;
    static std::shared_ptr<MaterialAsset> FromAsset(const AssetSource& src, std::string* error);

    const std::string& name() const { return name_; }
    const json::OrderedJson& properties() const { return properties_; }
    std::string shader() const;

  private:
    std::string name_;
    json::OrderedJson properties_;
};

// Bytes kept as they are.
class RawAsset {
  public:
    static constexpr AssetKind kAssetKind = AssetKind::Raw;
    static std::shared_ptr<RawAsset> FromAsset(const AssetSource& src, std::string* error);

    const std::string& name() const { return name_; }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string name_;
    std::string bytes_;
};

}  // namespace engine
